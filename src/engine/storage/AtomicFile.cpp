#include "engine/storage/AtomicFile.h"

#include <array>
#include <cerrno>

#include <fcntl.h>

#include "engine/storage/FileDescriptor.h"

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& file, std::string_view contents) {
    const FileDescriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!output) return LastError();
    while (!contents.empty()) {
        const ssize_t count = write(output.Get(), contents.data(), contents.size());
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) contents.remove_prefix(static_cast<size_t>(count));
    }
    return fsync(output.Get()) == 0 ? std::error_code() : LastError();
}

/// Links rather than renames, so that there is no moment at which the file is missing.
void KeepAs(const fs::path& file, const fs::path& backup) {
    std::error_code error;
    if (!fs::exists(file, error)) return;
    fs::remove(backup, error);
    fs::create_hard_link(file, backup, error);
    if (error) fs::copy_file(file, backup, error);
}

}  // namespace

std::optional<std::string> AtomicFile::Read(const fs::path& file) {
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input) return std::nullopt;
    std::string contents;
    std::array<char, 16384> block;
    while (const ssize_t count = read(input.Get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(block.data(), static_cast<size_t>(count));
    }
    return contents;
}

std::error_code AtomicFile::Write(const fs::path& file, std::string_view contents, const fs::path& backup) {
    const fs::path temporary = fs::path(file) += ".tmp";
    std::error_code error = WriteAndSync(temporary, contents);
    if (!error) {
        if (!backup.empty()) KeepAs(file, backup);
        fs::rename(temporary, file, error);
    }
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // The rename is only durable once the folder is.
    if (const FileDescriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC)); folder)
        fsync(folder.Get());
    return {};
}
