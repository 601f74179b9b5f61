#pragma once

#include <string>
#include <string_view>

/// Finds an asset's path by its GUID, in the streaming file "guids" that the asset build writes: one line for each
/// asset, its 32-digit GUID directly followed by its path.
namespace GUIDMapper {

inline constexpr std::size_t GUID_LENGTH = 32;

/// Reads the file, once a run, whether that works or not. Runs by itself before the first scene.
void Parse();
/// Empty for a GUID that is not listed.
std::string GUIDToAssetPath(std::string_view guid);

}  // namespace GUIDMapper
