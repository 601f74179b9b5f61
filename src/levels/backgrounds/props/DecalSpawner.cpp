/*
 * Takes decals from the pool of one template and gives each a random look.
 */
#include "levels/backgrounds/props/DecalSpawner.h"

#include "frame/render/pools/PoolManager.h"
#include "levels/backgrounds/PooledScenery.h"
#include "levels/backgrounds/props/BackgroundDecal.h"

REGISTER(DecalSpawner)

ObjectPool& DecalSpawner::DecalsPool() const {
    return PoolManager::Instance()->PoolForObject(backgroundDecalTemplate->GetObject());
}

BackgroundDecal& DecalSpawner::GetDecal() {
    BackgroundDecal& decal = PopCopy(*backgroundDecalTemplate);
    // A pooled decal may have been used before; this also restarts its life and fade.
    decal.SetDecalType(BackgroundDecal::GetRandomType());
    return decal;
}
