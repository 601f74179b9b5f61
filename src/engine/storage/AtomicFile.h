#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/Door.h"

/// Whole-file reads and writes by path, for tools and tests; links are followed. The game reaches the files of the
/// user folder through its `Folder` (Door.h) instead. A write replaces the file in one step, so that a crash or a full
/// disk leaves the old contents or the new, never a mixture.
namespace AtomicFile {

constexpr std::size_t MaxSize = Door::MaxSize;

/// Nothing if the file is missing or cannot be read, and then `error` says why. Only a regular file of at most
/// `MaxSize` bytes is read: a pipe would wait for a writer that never comes, and a device would never end.
std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error);
/// For files that the game can do without.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Whether the error of a read says that there is no such file, rather than one that cannot be read.
inline bool IsMissing(const std::error_code& error) {
    return Door::IsMissing(error);
}

/// The file is readable by its owner only, unless it is `Door::Sharing::Content`. What it held before is kept as
/// `backup`, in the same folder, if given.
[[nodiscard]] std::error_code Write(const std::filesystem::path& file, std::string_view contents,
                                    const std::filesystem::path& backup = {},
                                    Door::Sharing sharing = Door::Sharing::Private);

}  // namespace AtomicFile
