#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <stdexcept>

#include <sys/file.h>

// On the folder's own handle, which the door shares: the lock lasts while any of its users holds it.
FolderLock::FolderLock(const Folder& initialFolder) : folder(initialFolder) {
    if (initialFolder && flock(initialFolder.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("The game is already running on " + initialFolder.Path().string() +
                                 ". Close it first, or choose another folder with --user-dir.");
    }
}
