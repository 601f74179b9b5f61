/*
 * Hands out slots of the table, the latest released first.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

Handle Handle::Acquire() {
    if (freeCount == 0 && usedCount == Capacity) throw std::length_error("Too many live objects");
    Handle handle;
    handle.index = freeCount > 0 ? freeSlots[--freeCount] : usedCount++;
    handle.generation = generations[handle.index];
    return handle;
}

void Handle::Release() const {
    if (!IsAlive()) return;
    // The handle is stale from here on, so a second Release cannot list the slot twice.
    ++generations[index];
    freeSlots[freeCount++] = index;
}
