#pragma once

#include "engine/scene/Scene.h"

class ObjectPool;

/// Sits on every pooled copy and remembers where it belongs.
class PoolableObjectInfo final : public Component {
public:
    /// Does nothing for a copy that is parked already, or that no pool made.
    void ReturnToPool();
    /// For an object that no pool made: the pool that has it as its template.
    ObjectPool& GetPool();
    bool IsInPool() const { return inPool; }

private:
    friend class ObjectPool;

    Ref<ObjectPool> poolReference;
    bool inPool = false;

    COMPONENT(PoolableObjectInfo, Component, poolReference)
};
