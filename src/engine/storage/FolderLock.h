#pragma once

#include "engine/storage/Door.h"

/// Keeps a second game out of a user folder, where the two would overwrite each other's saves. The system drops the
/// lock with the process, so a crash leaves nothing to clean up.
///
/// The lock is on a file of the player's inside the folder, readable by them alone: anyone who may look into the
/// folder could lock the folder itself, and so keep the game from starting.
class FolderLock final {
public:
    static constexpr const char* Name = "running.lock";

    /// Throws `std::runtime_error` if the folder is taken. No folder needs no protecting.
    explicit FolderLock(const Folder& folder);

private:
    Folder folder;
    FileDescriptor lock{-1};
};
