/*
 * Derives an asset's id from its path by a name-based hash, so the same path gives the same id on
 * every run.
 */
#include "Guids.h"

#include <boost/uuid/name_generator_sha1.hpp>

#include "Files.h"

namespace {

std::string GuidOf(const std::string& name) {
    const boost::uuids::uuid id = boost::uuids::name_generator_sha1(boost::uuids::ns::url())(name);
    return fmt::format("{:02x}", fmt::join(id, ""));
}

}  // namespace

void Guids::Add(const std::filesystem::path& source, const std::filesystem::path& baked) {
    // The extension is dropped, as links leave it out: sound/effects/lick.ogg is stored as
    // sound/effects/lick. A lick.yaml beside it would therefore clash.
    if (!bakedByName.emplace(source.parent_path() / source.stem(), baked).second) {
        throw ContentError(source, 1, "another file in this folder has the same name");
    }
}

std::string Guids::MapFile() const {
    std::string text;
    for (const auto& [name, baked] : bakedByName) text += fmt::format("{}Assets/{}\n", GuidOf(name), baked.string());
    return text;
}

void Guids::ResolveLinks(Node& tree) const {
    constexpr std::string_view Mark = "guid:";
    for (Node& item : tree.items) ResolveLinks(item);
    if (!tree.text.starts_with(Mark)) return;
    // The rest must match a stored name exactly, as GuidOf would give an id to any text.
    const std::string name = tree.text.substr(Mark.size());
    if (!bakedByName.contains(name)) tree.Fail("there is no asset '{}'", name);
    tree.text = GuidOf(name);
}
