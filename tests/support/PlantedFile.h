#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <fmt/format.h>
#include <sys/types.h>
#include <unistd.h>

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

/// A file of the player's in `base`, named through a link of the stranger's in a sticky folder beside it (as root).
inline std::filesystem::path ThroughAStrangersLink(const std::filesystem::path& base) {
    std::filesystem::create_directories(base / "shared");
    std::filesystem::permissions(base / "shared", std::filesystem::perms(01777));
    std::filesystem::create_symlink(Planted(base / "own/ca.pem"), base / "shared/ca.pem");
    lchown((base / "shared/ca.pem").c_str(), Stranger, Stranger);
    return base / "shared/ca.pem";
}

/// A file that the player names outside the user folder, as the certificates of the settings, in a folder of the test.
struct NamedFileCase {
    const char* name;
    /// Makes the file, and gives the name that the player gives it.
    std::filesystem::path (*make)(const std::filesystem::path& base);
    /// Refused with this, where {base} stands for the test's folder; taken if none.
    const char* why;
    bool needsRoot = false;

    /// Why it is refused, for the test's folder `base`.
    std::string WhyIn(const std::filesystem::path& base) const {
        return fmt::format(fmt::runtime(why), fmt::arg("base", base.string()));
    }
};

inline void PrintTo(const NamedFileCase& named, std::ostream* stream) {
    *stream << named.name;
}
