/*
 * Reads, merges and bakes trees of data nodes. Pack writes a header and then a body: the name of
 * the source file once, followed by the nodes depth first. Unpack checks the header against the
 * body before it decodes anything, then rebuilds the tree through Unpacker, which consumes the
 * bytes from the front. The writing and reading helpers mirror each other, so a change to one side
 * needs the same change to the other.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/Checksum.h"
#include "engine/core/Text.h"

namespace {

// A baked file opens with these, then the length of what follows and its checksum, each in 8 bytes, lowest first.
constexpr std::string_view Signature = "FLOENODE";
constexpr std::size_t HeaderSize = Signature.size() + 16;

void PackWord(std::string& bytes, std::uint64_t word) {
    for (int byte = 0; byte < 8; ++byte) bytes += static_cast<char>(word >> (8 * byte));
}

std::uint64_t WordAt(std::string_view bytes, std::size_t at) {
    std::uint64_t word = 0;
    // Without the unsigned cast, a byte of 0x80 or more could sign-extend and overwrite the higher
    // bits.
    for (int byte = 7; byte >= 0; --byte) word = word << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return word;
}

template <class Number>
Number NumberOf(const Node& node, std::string_view expected) {
    const std::optional<Number> value = ParseNumber<Number>(node.AsText());
    if (!value) node.Fail("'{}' is not {}", node.text, expected);
    return *value;
}

// Counts are written seven bits a byte, the lowest first.
void PackCount(std::string& bytes, std::size_t count) {
    // The high bit marks that more bytes follow: 300 becomes 0xAC, 0x02.
    for (; count >= 0x80; count >>= 7) bytes += static_cast<char>(count | 0x80);
    bytes += static_cast<char>(count);
}

void PackText(std::string& bytes, std::string_view text) {
    PackCount(bytes, text.size());
    bytes += text;
}

// Value reads the fields back in exactly this order.
void PackNode(std::string& bytes, const Node& node) {
    PackCount(bytes, static_cast<std::size_t>(node.kind));
    PackCount(bytes, node.origin.line);
    PackText(bytes, node.key);
    PackText(bytes, node.text);
    PackCount(bytes, node.items.size());
    for (const Node& item : node.items) PackNode(bytes, item);
}

struct Unpacker {
    std::string_view bytes;

    std::string_view Take(std::size_t count) {
        if (count > bytes.size()) throw std::runtime_error("A baked data file is cut off");
        // exchange returns the old view while `bytes` moves on, so the result is the part just
        // passed. It points into the input and copies nothing.
        return std::exchange(bytes, bytes.substr(count)).substr(0, count);
    }

    /// Up to 32 bits, which is all that the asset build writes: a longer count is damage, not a number to cut short.
    std::size_t Count() {
        std::size_t count = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(Take(1)[0]);
            // The fifth byte has room for bits 28 to 31 only. The test also refuses a continuation
            // bit there, so the loop ends after five bytes at most.
            if (shift == 28 && byte > 0x0f) throw std::runtime_error("A baked data file is damaged");
            count |= std::size_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return count;
        }
    }

    Node Value(std::string_view file) {
        const std::size_t kind = Count();
        const std::size_t line = Count();
        // Checked before the casts below, which would otherwise yield a kind outside the
        // enumeration or a negative line.
        if (kind > static_cast<std::size_t>(Node::Kind::Map) || line > std::numeric_limits<int>::max())
            throw std::runtime_error("A baked data file is damaged");
        Node node{.kind = static_cast<Node::Kind>(kind)};
        node.origin = {file, static_cast<int>(line)};
        node.key = Take(Count());
        node.text = Take(Count());
        const std::size_t count = Count();
        // Each item takes at least a byte for each of its five counts.
        node.items.reserve(std::min(count, bytes.size() / 5));
        for (std::size_t i = 0; i < count; ++i) node.items.push_back(Value(file));
        return node;
    }
};

}  // namespace

// Nodes hold only a view of their file name. Elements of a set never move and none is erased here,
// so the view stays valid while the set exists; equal names share one string.
std::string_view Origin::Intern(std::string_view file) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    return *names.emplace(file).first;
}

const std::string& Node::AsText() const {
    if (IsList() || IsMap()) Fail("expected a single value");
    return text;
}

const std::vector<Node>& Node::AsList() const {
    // A null passes as well, so an empty entry in the data reads as an empty list.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return items;
}

bool Node::AsBool() const {
    // AsText comes first because it refuses lists and maps; after it, `text` can be read directly.
    if (AsText() != "true" && text != "false") Fail("'{}' is neither true nor false", text);
    return text == "true";
}

long long Node::AsInteger() const {
    return NumberOf<long long>(*this, "a whole number");
}

double Node::AsNumber() const {
    return NumberOf<double>(*this, "a number");
}

const Node* Node::Find(std::string_view name) const {
    // A linear search in which the first of several equal keys wins. The pointer leads into
    // `items`, so adding items can invalidate it.
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name) {
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

void Node::Merge(const Node& overrides) {
    // Only two maps are combined; a list, a value or a null replaces what was there. Merging {b:
    // {d: 3}} into {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}.
    if (!IsMap() || !overrides.IsMap()) {
        *this = overrides;
        return;
    }
    origin = overrides.origin;
    for (const Node& item : overrides.items) {
        if (Node* existing = Find(item.key)) {
            existing->Merge(item);
        } else {
            items.push_back(item);
        }
    }
}

std::string Node::Pack() const {
    // The body is built first, since the header holds its length and checksum.
    std::string body;
    PackText(body, origin.file);
    PackNode(body, *this);
    std::string bytes(Signature);
    PackWord(bytes, body.size());
    PackWord(bytes, Checksum(body));
    return bytes += body;
}

Node Node::Unpack(std::string_view bytes) {
    if (bytes.size() < HeaderSize || !bytes.starts_with(Signature))
        throw std::runtime_error("A baked data file has no header");
    const std::string_view body = bytes.substr(HeaderSize);
    // Comparing lengths before checksums lets a cut-off file be reported as such, with both sizes.
    if (const std::uint64_t length = WordAt(bytes, Signature.size()); length != body.size())
        throw std::runtime_error(fmt::format("A baked data file has {} bytes of its {}", body.size(), length));
    if (WordAt(bytes, Signature.size() + 8) != Checksum(body))
        throw std::runtime_error("A baked data file does not match its checksum");
    Unpacker unpacker{body};
    // Interned because the nodes keep this view, while `bytes` may be gone after the call.
    const std::string_view file = Origin::Intern(unpacker.Take(unpacker.Count()));
    return unpacker.Value(file);
}
