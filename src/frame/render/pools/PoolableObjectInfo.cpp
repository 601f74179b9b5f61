/*
 * Leads from an object to its pool, which GetPool looks up in PoolManager once and then keeps.
 */
#include "frame/render/pools/PoolableObjectInfo.h"

#include "frame/render/pools/PoolManager.h"

REGISTER(PoolableObjectInfo)

void PoolableObjectInfo::ReturnToPool() {
    if (poolReference && !inPool) poolReference->Push(GetObject());
}

ObjectPool& PoolableObjectInfo::GetPool() {
    if (!poolReference) poolReference = PoolManager::Instance()->PoolForObject(GetObject());
    return *poolReference;
}
