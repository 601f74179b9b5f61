#pragma once

#include <memory>
#include <span>
#include <vector>

#include "frame/render/atlases/tmPlatform.h"

struct tmResourceCollectionLink;

/// How the variants of a texture collection are named and found.
namespace tmUtility {

using Link = std::shared_ptr<tmResourceCollectionLink>;

std::string NewGUID();

/// Without any platform's postfix.
std::string PlatformlessPath(std::string_view path);
/// With this platform's postfix, and no other, before the extension.
std::string PathForPlatform(std::string_view path, const tmPlatform& platform);

/// The GUID ends in a postfix. Null when there is no such link.
Link ResourceLinkByGUID(std::string_view guid);
/// This platform's link for every collection, or for those of the named links. Null where it has none.
std::vector<Link> GetAllResourceLinks(const tmPlatform& platform);
std::vector<Link> GetAllResourceLinksFor(const tmPlatform& platform, std::span<const std::string> linkNames);

}  // namespace tmUtility
