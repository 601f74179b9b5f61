#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The list of shipped files that the asset build writes below Resources/, so that an install carries it: a first line
/// with the checksum of the rest, then for each file its checksum, its length and its name below the data folder. The
/// asset build writes it and the game reads it with these, and the game reaches no shipped file that it does not list.
namespace Manifest {

constexpr std::string_view Name = "Resources/manifest";
/// Some hundred times what a line for each of the game's files takes, so that no damage can make the start read on for
/// long before it calls the manifest damaged.
constexpr std::size_t MaxSize = std::size_t(4) << 20;

struct Entry {
    std::uint64_t sum = 0;
    std::uint64_t length = 0;
    std::string name;  ///< Below the data folder.
};

std::string Format(const std::vector<Entry>& entries);
/// Nothing unless every line is whole and every name stays inside the data folder.
std::optional<std::vector<Entry>> Parse(std::string_view text);
/// Relative, and without "." or ".." or an empty part: a name that cannot lead out of the folder that holds it.
bool IsInside(std::string_view name);

}  // namespace Manifest
