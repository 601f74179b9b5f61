#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/core/Log.h"

namespace {

/// The lock file, if a regular file of the player's stands at its name or can be made there.
FileDescriptor OpenLock(const Folder& folder) {
    FileDescriptor lock(openat(folder.Descriptor(), FolderLock::Name,
                               O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    struct stat status {};
    if (!lock || fstat(lock.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
        return FileDescriptor(-1);
    }
    // Whoever else could open it could hold it.
    if ((status.st_mode & 0777) != 0600) fchmod(lock.Get(), 0600);
    return lock;
}

}  // namespace

FolderLock::FolderLock(const Folder& initialFolder) : folder(initialFolder) {
    if (!folder) return;
    lock = OpenLock(folder);
    if (!lock && folder.Status(Name)) {
        // Not a lock of ours: nothing holds what stands there, and it is kept, out of the way.
        std::error_code error;
        if (const auto aside = folder.SetAside(Name, error)) {
            Log::Warning("{} was not a file of the game's; it has been set aside as {}", folder.PathOf(Name), *aside);
        }
        lock = OpenLock(folder);
    }
    // A folder in which nothing can be made cannot be saved to either, but the game may still be played: the lock
    // falls back to the folder's own handle, which the door shares, so it lasts while any of its users holds it.
    const int held = lock ? lock.Get() : folder.Descriptor();
    if (!lock) Log::Warning("{} cannot be made: the folder itself is locked instead", folder.PathOf(Name));
    if (flock(held, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("The game is already running on " + folder.Path().string() +
                                 ". Close it first, or choose another folder with --user-dir.");
    }
}
