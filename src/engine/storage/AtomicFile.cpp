/*
 * Splits a path into folder and file name and lets a Folder, opened for this one call, do the
 * work.
 */
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;

std::optional<std::string> AtomicFile::Read(const fs::path& file, std::error_code& error) {
    const Folder folder = Folder::Open(file.parent_path(), error);
    if (!folder) return std::nullopt;
    return folder.Read(file.filename().string(), error);
}

std::optional<std::string> AtomicFile::Read(const fs::path& file) {
    std::error_code ignored;
    return Read(file, ignored);
}

std::error_code AtomicFile::Write(const fs::path& file, std::string_view contents, const fs::path& backup,
                                  Door::Sharing sharing) {
    std::error_code error;
    const Folder folder = Folder::Open(file.parent_path(), error);
    if (!folder) return error;
    // Only the name of `backup` is used, so it lands beside the file whatever folder it gives.
    return folder.Write(file.filename().string(), contents, backup.empty() ? "" : backup.filename().string(), sharing);
}
