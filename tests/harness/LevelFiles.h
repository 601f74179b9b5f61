#pragma once

#include <optional>
#include <string>

/// Swaps the level files that the game of this process reads, and leaves the built ones alone. A test of the match can
/// so play in a stage of its own, which no designer will change.
namespace LevelFiles {

/// With no text, the file is missing.
void Replace(const std::string& id, const std::optional<std::string>& text);

}  // namespace LevelFiles
