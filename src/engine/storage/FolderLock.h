#pragma once

#include <mutex>
#include <string>

#include "engine/storage/Door.h"

/// Keeps a second game out of a user folder, where the two would overwrite each other's saves. The system drops the
/// lock with the process, so a crash leaves nothing to clean up.
///
/// The lock is on a file of the player's inside the folder, of mode 0600 and one link, so that no one else can have it
/// open: anyone who may look into the folder could lock the folder itself, and anyone who may read the file could lock
/// it, and so keep the game from starting. Whatever else stands at its name is set aside, and a new file made there.
/// Only a lock that the system grants counts: where `flock` cannot lock (some network and FUSE filesystems), a lock of
/// the open file is tried. A folder in which no lock can be made or taken is played without saving, and the player
/// told.
///
/// Before each write the folder makes sure that the name still holds the file that it locked. If it does not, as after
/// the player removed it, the game locks again; if another game holds the new lock, that game has the folder, and this
/// one stops saving and says so.
class FolderLock final {
public:
    static constexpr const char* Name = "running.lock";

    /// Throws `std::runtime_error` if the folder is taken. No folder needs no protecting.
    explicit FolderLock(const Folder& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    /// Lets go: the folder's writes are no longer held to the lock.
    ~FolderLock();

private:
    Folder folder;
};

/// What a user folder's writes are held to, shared by every copy of the folder.
class FolderGuard final {
public:
    /// An error if the folder may not be written now. Called before each write.
    std::error_code MayWrite(const Folder& folder);

private:
    friend class FolderLock;
    enum class State { Free, Held, NoLock, Lost };

    /// Locks the file at the lock's name, or one made there. Whether another game holds it; `told` gets what the
    /// player must hear, if anything.
    bool Take(const Folder& folder, std::string& told);

    std::mutex mutex;
    State state = State::Free;
    FileDescriptor lock{-1};
    struct stat locked {};
};
