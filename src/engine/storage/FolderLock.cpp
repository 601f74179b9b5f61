#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/core/Log.h"

namespace {

constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

/// Whether a file is a lock of the game's that no one else could have open.
bool IsOurs(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 07777) == 0600 &&
           status.st_nlink == 1;
}

/// The lock of the game's that stands at the name, if one does.
FileDescriptor OpenOurs(const Folder& folder, struct stat& status) {
    FileDescriptor lock(openat(folder.Descriptor(), FolderLock::Name, Flags));
    if (!lock || fstat(lock.Get(), &status) != 0 || !IsOurs(status)) return FileDescriptor(-1);
    return lock;
}

/// A new lock at the name, where nothing stands; readable by the player alone, whatever the umask. A filesystem that
/// keeps no modes refuses to set one, and is fine as long as what it shows is the mode wanted. A file that cannot be
/// the lock is removed at once, so that the next start does not find it in its way and set it aside.
FileDescriptor Make(const Folder& folder, struct stat& status) {
    FileDescriptor lock(openat(folder.Descriptor(), FolderLock::Name, Flags | O_CREAT | O_EXCL, 0600));
    if (!lock) return lock;
    const bool isSet = fchmod(lock.Get(), 0600) == 0;
    const int why = errno;
    if (fstat(lock.Get(), &status) == 0 && IsOurs(status)) return lock;
    unlinkat(folder.Descriptor(), FolderLock::Name, 0);
    errno = isSet ? EPERM : why;
    return FileDescriptor(-1);
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

enum class Locking { Held, HeldElsewhere, Impossible };

/// Locks the file for this game alone. Where the filesystem has no `flock` (as some network and FUSE filesystems), a
/// lock of the open file itself (`F_OFD_SETLK`) is tried, which needs the file open for writing, and so is opened
/// again, by its name, and must be the same file. Only a lock that the system has granted counts: `errno` says why not.
Locking Lock(const Folder& folder, FileDescriptor& lock, const struct stat& status) {
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) return Locking::Held;
    if (errno == EWOULDBLOCK) return Locking::HeldElsewhere;
    const int why = errno;
    FileDescriptor writable(openat(folder.Descriptor(), FolderLock::Name, (Flags & ~O_ACCMODE) | O_RDWR));
    struct stat reopened {};
    if (!writable || fstat(writable.Get(), &reopened) != 0 || !IsSameFile(reopened, status)) {
        errno = why;
        return Locking::Impossible;
    }
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(writable.Get(), F_OFD_SETLK, &whole) == 0) {
        lock = std::move(writable);
        return Locking::Held;
    }
    if (errno == EAGAIN || errno == EACCES) return Locking::HeldElsewhere;
    return Locking::Impossible;
}

/// What the player hears of a folder that the game cannot keep a second game off: it plays, and saves nothing.
std::string Unguarded(const Folder& folder, std::string_view what, int why, bool isLocking) {
    const std::string mend =
        isLocking ? "it will save nothing. Its filesystem cannot lock files: choose another folder with --user-dir"
        : why == ENOSYS || why == EPERM
            ? fmt::format(
                  "it will save nothing. Its filesystem keeps no modes of its own: mount it so that its files "
                  "are yours alone (with options such as uid={} and umask=077), or choose another folder with "
                  "--user-dir",
                  geteuid())
            : "it will save nothing until you let it write there, and start it again";
    return fmt::format("{} {} ({}), so this game could not keep a second one off the folder: {}",
                       folder.PathOf(FolderLock::Name), what, std::error_code(why, std::generic_category()).message(),
                       mend);
}

}  // namespace

bool FolderGuard::Take(const Folder& folder, std::string& told) {
    struct stat status {};
    FileDescriptor taken = OpenOurs(folder, status);
    if (!taken && folder.Status(FolderLock::Name)) {
        // Not a lock of ours, or one that someone else may have open: it is kept, out of the way.
        std::error_code error;
        if (const auto aside = folder.SetAside(FolderLock::Name, error)) {
            Log::Warning("{} was not a lock of the game's alone; it has been set aside as {}",
                         folder.PathOf(FolderLock::Name), *aside);
        }
    }
    if (!taken) taken = Make(folder, status);
    if (!taken) {
        told = Unguarded(folder, "cannot be made", errno, false);
        state = State::NoLock;
        return false;
    }
    switch (Lock(folder, taken, status)) {
        case Locking::HeldElsewhere: return true;
        case Locking::Impossible:
            told = Unguarded(folder, "cannot be locked", errno, true);
            state = State::NoLock;
            return false;
        case Locking::Held: break;
    }
    lock = std::move(taken);
    locked = status;
    state = State::Held;
    return false;
}

std::error_code FolderGuard::MayWrite(const Folder& folder) {
    std::string told;
    std::error_code error;
    {
        const std::lock_guard hold(mutex);
        if (state == State::Held) {
            const auto status = folder.Status(FolderLock::Name);
            if (status && IsSameFile(*status, locked) && IsOurs(*status)) return {};
            Log::Warning("{} is no longer the lock that this game holds; it locks the folder again",
                         folder.PathOf(FolderLock::Name));
            lock = FileDescriptor(-1);
            if (Take(folder, told)) {
                state = State::Lost;
                told = fmt::format(
                    "Another game has taken {}, so this one saves nothing more, and the other keeps your progress. "
                    "Close this one",
                    folder.Path().string());
            }
        }
        if (state == State::NoLock) error = make_error_code(std::errc::read_only_file_system);
        if (state == State::Lost) error = make_error_code(std::errc::device_or_resource_busy);
    }
    // Told once the other writers may go on, since the player may take a while to read it.
    if (!told.empty()) Door::Tell(told);
    return error;
}

FolderLock::FolderLock(const Folder& initialFolder) : folder(initialFolder) {
    FolderGuard* guard = folder.Guard();
    if (!guard) return;
    std::string told;
    {
        const std::lock_guard hold(guard->mutex);
        if (guard->Take(folder, told)) {
            guard->state = FolderGuard::State::Free;
            throw std::runtime_error("The game is already running on " + folder.Path().string() +
                                     ". Close it first, or choose another folder with --user-dir.");
        }
    }
    if (!told.empty()) Door::Tell(told);
}

FolderLock::~FolderLock() {
    if (FolderGuard* guard = folder.Guard()) {
        const std::lock_guard hold(guard->mutex);
        guard->state = FolderGuard::State::Free;
        guard->lock = FileDescriptor(-1);
    }
}
