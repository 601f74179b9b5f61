#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file reads and writes for everything kept in the user folder. A write replaces the file in one step, so that
/// a crash or a full disk leaves the old contents or the new, never a mixture.
namespace AtomicFile {

/// Nothing if the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// The file is readable by its owner only. What it held before is kept as `backup`, if that is given.
[[nodiscard]] std::error_code Write(const std::filesystem::path& file, std::string_view contents,
                                    const std::filesystem::path& backup = {});

}  // namespace AtomicFile
