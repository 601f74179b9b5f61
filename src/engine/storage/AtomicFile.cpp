#include "engine/storage/AtomicFile.h"

#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/storage/FileDescriptor.h"

namespace fs = std::filesystem;

namespace {

/// The one way a read fails that the system has no number for.
class NotRegularCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "Not a regular file"; }
};

const NotRegularCategory notRegular;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::optional<std::string> Failure(std::error_code& error, std::error_code why) {
    error = why;
    return std::nullopt;
}

std::error_code Refusal(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) return {1, notRegular};
    if (static_cast<std::size_t>(status.st_size) > AtomicFile::MaxSize)
        return make_error_code(std::errc::file_too_large);
    return {};
}

/// Nothing but this game writes in the folder (see FolderLock), so whatever holds the temporary's name is stale: the
/// file of a write that a crash cut short, or something that has no business there. It goes if it can; something that
/// cannot go, such as a folder with files in it, is left alone and a name of our own used instead.
FileDescriptor CreateTemporary(fs::path& temporary) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    FileDescriptor output(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (output || errno != EEXIST) return output;
    std::string unique = temporary.string() + "-XXXXXX";
    FileDescriptor sidestep(mkostemp(unique.data(), O_CLOEXEC));
    if (sidestep) temporary = unique;
    return sidestep;
}

std::error_code WriteAndSync(const FileDescriptor& output, std::string_view contents) {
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

/// The rename is only durable once the folder is. Every reader already sees the new file, so a failure here is no
/// failure of the write.
void SyncFolder(const fs::path& folder) {
    if (const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); descriptor) {
        fsync(descriptor.Get());
    }
}

}  // namespace

std::optional<std::string> AtomicFile::Read(const fs::path& file, std::error_code& error) {
    // Looked at before it is opened, which is enough to start some devices; and opened without waiting, in case it
    // has turned into a pipe since.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return Failure(error, LastError());
    if (const std::error_code refusal = Refusal(status)) return Failure(error, refusal);
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!input || fstat(input.Get(), &status) != 0) return Failure(error, LastError());
    if (const std::error_code refusal = Refusal(status)) return Failure(error, refusal);

    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 16384> block;
    while (const ssize_t count = read(input.Get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return Failure(error, LastError());
        if (count > 0) contents.append(block.data(), static_cast<size_t>(count));
        // It may grow while it is read.
        if (contents.size() > MaxSize) return Failure(error, make_error_code(std::errc::file_too_large));
    }
    error.clear();
    return contents;
}

std::optional<std::string> AtomicFile::Read(const fs::path& file) {
    std::error_code ignored;
    return Read(file, ignored);
}

bool AtomicFile::IsMissing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

std::error_code AtomicFile::Write(const fs::path& file, std::string_view contents, const fs::path& backup) {
    fs::path temporary = fs::path(file) += ".tmp";
    const FileDescriptor output = CreateTemporary(temporary);
    std::error_code error = output ? WriteAndSync(output, contents) : LastError();
    if (!error) {
        if (!backup.empty()) KeepAs(file, backup);
        fs::rename(temporary, file, error);
    }
    if (error) {
        if (output) unlink(temporary.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return {};
}
