#pragma once

#include "engine/storage/Door.h"

/// Keeps a second game out of a user folder, where the two would overwrite each other's saves. The system drops the
/// lock with the process, so a crash leaves nothing to clean up.
class FolderLock final {
public:
    /// Throws `std::runtime_error` if the folder is taken. No folder needs no protecting.
    explicit FolderLock(const Folder& folder);

private:
    Folder folder;
};
