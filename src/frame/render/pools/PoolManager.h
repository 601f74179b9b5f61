#pragma once

#include <unordered_map>

#include "frame/app/SingletonBehaviour.h"
#include "frame/render/pools/ObjectPool.h"

/// Knows the pool of each template: those below it when it wakes, and those that it makes on demand.
class PoolManager final : public SingletonBehaviour<PoolManager> {
public:
    /// Makes one at the root of the scene whenever there is none.
    static Ref<PoolManager> Instance();

    /// A pool that is made here starts empty and grows as needed.
    ObjectPool& PoolForObject(SceneObject& objectTemplate);
    void RemoveObjectPool(const ObjectPool* pool);
    /// Where copies park while their pool has not started yet.
    Transform& PoolObjectsRoot();

private:
    void Awake() override;

    std::unordered_map<int, Ref<ObjectPool>> poolMap;  ///< By the template's instance id.
    Ref<Transform> poolObjectsRoot;

    COMPONENT(PoolManager, Component)
};
