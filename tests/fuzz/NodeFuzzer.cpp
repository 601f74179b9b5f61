#include "engine/core/Checksum.h"
#include "engine/core/Node.h"
#include "fuzz/Fuzzer.h"

namespace {

bool Same(const Node& one, const Node& other) {
    return one.kind == other.kind && one.key == other.key && one.text == other.text &&
           one.origin.file == other.origin.file && one.origin.line == other.origin.line &&
           std::ranges::equal(one.items, other.items, Same);
}

void PackWord(std::string& bytes, std::uint64_t word) {
    for (int byte = 0; byte < 8; ++byte) bytes += static_cast<char>(word >> (8 * byte));
}

/// The bytes under a header that matches them, as the asset build writes it.
std::string Sealed(std::string_view body) {
    std::string bytes = "FLOENODE";
    PackWord(bytes, body.size());
    PackWord(bytes, Checksum(body));
    return bytes += body;
}

}  // namespace

// Random bytes would never match their checksum, so each input is also read as the body under a header that holds.
void Fuzz(std::string_view input) {
    for (const std::string& bytes :
         {std::string(input), Sealed(input.substr(std::min<std::size_t>(24, input.size())))}) {
        Node node;
        try {
            node = Node::Unpack(bytes);
        } catch (const std::runtime_error&) {
            continue;
        }
        Require(node.kind >= Node::Kind::Null && node.kind <= Node::Kind::Map, "every node is of a known kind");
        Require(Same(Node::Unpack(node.Pack()), node), "what was read is written back the same");
    }
}
