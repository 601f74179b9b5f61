#pragma once

#include <filesystem>
#include <fstream>

#include <sys/types.h>

/// An account of nobody's on this machine, to give a file or a link to another user (as root).
inline constexpr uid_t Stranger = 4242;

/// A small file at `file`, with its folders, of the given mode: what a test names as the player's certificates.
inline std::filesystem::path Planted(const std::filesystem::path& file,
                                     std::filesystem::perms mode = std::filesystem::perms(0644)) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "authorities";
    std::filesystem::permissions(file, mode);
    return file;
}
