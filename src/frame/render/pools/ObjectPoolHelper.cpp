/*
 * Finds the pool through the PoolableObjectInfo on the object, and falls back on plain Instantiate
 * and Destroy where there is none.
 */
#include "frame/render/pools/ObjectPoolHelper.h"

#include "frame/render/pools/PoolManager.h"
#include "frame/render/pools/PoolableObjectInfo.h"

void ObjectPoolHelper::ReturnToPool(SceneObject& copy) {
    auto* info = copy.GetComponent<PoolableObjectInfo>();
    info ? info->ReturnToPool() : Destroy(copy);
}

SceneObject& ObjectPoolHelper::Clone(SceneObject& objectTemplate, bool autoCreatePool,
                                     const Callback<SceneObject&>& preAction) {
    ObjectPool* pool = nullptr;
    // A template that is itself a pooled copy gives copies from the pool that made it, even when
    // autoCreatePool is false.
    if (auto* info = objectTemplate.GetComponent<PoolableObjectInfo>()) {
        pool = &info->GetPool();
    } else if (autoCreatePool) {
        pool = &PoolManager::Instance()->PoolForObject(objectTemplate);
    }
    SceneObject* copy = pool ? pool->Pop(preAction) : nullptr;
    return copy ? *copy : Instantiate(objectTemplate);
}
