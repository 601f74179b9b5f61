#pragma once

#include <filesystem>

/// Where the game keeps things. Both throw if there is no such place.
namespace Folders {

/// The baked content: beside the program in a build folder, or under share/ of wherever it is installed.
std::filesystem::path Data();
/// floefling under XDG_DATA_HOME, which by default is ~/.local/share.
std::filesystem::path DefaultUser();

}  // namespace Folders
