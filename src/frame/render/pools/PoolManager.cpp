/*
 * Maps the instance id of a template to its pool. Awake enters the pools found below the manager,
 * and PoolForObject adds one at the first request for an unknown template. An ObjectPool parks its
 * copies under PoolObjectsRoot until its own Start has run.
 */
#include "frame/render/pools/PoolManager.h"

#include "frame/app/CustomDebug.h"

REGISTER(PoolManager)

Ref<PoolManager> PoolManager::Instance() {
    if (const Ref<PoolManager> existing = InstanceIfExist()) return existing;
    return Scene::Create("PoolManager").AddComponent<PoolManager>();
}

void PoolManager::Awake() {
    SingletonBehaviour::Awake();
    for (ObjectPool* pool : GetObject().GetComponentsInChildren<ObjectPool>()) {
        if (!pool->Template()) {
            CustomDebug::LogError("Missing template in pool : {}", pool->GetObject().Name());
        } else if (!poolMap.emplace(pool->Template()->InstanceId(), pool).second) {
            CustomDebug::LogError("Duplicate : {}", pool->Template()->Name());
        }
    }
}

ObjectPool& PoolManager::PoolForObject(SceneObject& objectTemplate) {
    // The subscript leaves an empty entry for an unknown id, which the new pool then fills through
    // the reference.
    Ref<ObjectPool>& pool = poolMap[objectTemplate.InstanceId()];
    if (!pool) {
        SceneObject& host = Scene::Create(objectTemplate.Name() + "Pool");
        host.GetTransform().SetParent(&GetTransform());
        pool = host.AddComponent<ObjectPool>();
        pool->objectTemplate = objectTemplate;
        pool->autoExtend = true;
    }
    return *pool;
}

void PoolManager::RemoveObjectPool(const ObjectPool* pool) {
    if (pool && pool->Template()) poolMap.erase(pool->Template()->InstanceId());
}

Transform& PoolManager::PoolObjectsRoot() {
    if (!poolObjectsRoot) poolObjectsRoot = Scene::Create("PoolObjectsRoot").GetTransform();
    return *poolObjectsRoot;
}
