/*
 * Reduces link names to bare GUIDs and turns those into the links of one platform. Both listing
 * functions take the same path: strip folder, postfix and prefix, then load each GUID with the
 * wanted postfix.
 */
#include "frame/render/atlases/tmUtility.h"

#include <set>

#include "engine/core/Text.h"
#include "frame/render/atlases/tmResourceCollectionLink.h"
#include "frame/render/atlases/tmSettings.h"
#include "frame/util/Guid.h"

REGISTER(tmResourceCollectionLink)

namespace tmUtility {

std::string NewGUID() {
    return Guid::New().Digits();
}

std::string PlatformlessPath(std::string_view path) {
    std::string plain(path);
    for (const tmPlatform& platform : tmSettings::allPlatfrorms()) {
        if (!platform.postfix.empty()) plain = Replaced(plain, platform.postfix, "");
    }
    return plain;
}

std::string PathForPlatform(std::string_view path, const tmPlatform& platform) {
    // Without this, an empty path would come out as a bare postfix.
    if (path.empty()) return {};
    const std::filesystem::path file(path);
    return file.parent_path() / (PlatformlessPath(file.stem().string()) + platform.postfix + file.extension().string());
}

Link ResourceLinkByGUID(std::string_view guid) {
    return Resources::Load<tmResourceCollectionLink>(
        fmt::format("{}/{}{}", tmSettings::ResourceFolder, tmSettings::ResourceLinkPrefix, guid));
}

std::vector<Link> GetAllResourceLinks(const tmPlatform& platform) {
    return GetAllResourceLinksFor(platform, Resources::List(tmSettings::ResourceFolder));
}

std::vector<Link> GetAllResourceLinksFor(const tmPlatform& platform, std::span<const std::string> linkNames) {
    // The variants of one collection reduce to the same GUID, so a set loads each once, in GUID
    // order.
    std::set<std::string> guids;
    for (const std::string& name : linkNames) {
        // Without a slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole name.
        guids.insert(Replaced(PlatformlessPath(name.substr(name.rfind('/') + 1)), tmSettings::ResourceLinkPrefix, ""));
    }
    std::vector<Link> links;
    for (const std::string& guid : guids) links.push_back(ResourceLinkByGUID(guid + platform.postfix));
    return links;
}

}  // namespace tmUtility
