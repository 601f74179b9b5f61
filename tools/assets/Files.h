#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in the content, worded as compilers word theirs so that editors can jump to it.
class ContentError final : public std::runtime_error {
public:
    ContentError(const std::filesystem::path& file, int line, std::string_view message);
};

/// Whole-file reading and writing for the asset build. All of it throws on failure.
namespace Files {

std::string Read(const std::filesystem::path& file);
/// Makes the folders that are missing.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// Every file below `folder`, sorted; none when there is no such folder.
std::vector<std::filesystem::path> Below(const std::filesystem::path& folder);

}  // namespace Files
