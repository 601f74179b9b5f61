#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

/// The error to throw for a fault in a source file.
DataError ContentError(const std::filesystem::path& file, int line, std::string_view message);

/// Whole-file reading and writing for the asset build. All of it throws on failure.
namespace Files {

std::string Read(const std::filesystem::path& file);
/// Makes the folders that are missing.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// Every file below `folder`, sorted; none when there is no such folder.
std::vector<std::filesystem::path> Below(const std::filesystem::path& folder);

}  // namespace Files
