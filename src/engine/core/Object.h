#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

/// Anything with an identity: what a Ref can point at and an Event can call. Scene objects, components and resources
/// are Objects; so is any plain class that wants to listen to events safely.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { handle.Release(); }

    Handle GetHandle() const { return handle; }
    /// Never reused within a run.
    int InstanceId() const { return instanceId; }
    /// True from the call of Destroy on. The object stays callable until the frame ends, but gets no more callbacks.
    bool IsDestroyed() const { return isDestroyed; }

    /// Runs once all fields have been read from data (not on copies). Throw to reject them: file and line are added.
    virtual void OnLoaded() {}

private:
    friend class Scene;

    static inline int lastInstanceId = 0;

    Handle handle = Handle::Acquire();
    int instanceId = ++lastInstanceId;
    bool isDestroyed = false;

    RECORD(Object)
};
