#pragma once

#include "frame/app/SingletonBehaviour.h"

class BackgroundDecal;
class ObjectPool;

/// Hands out decals of random looks.
class DecalSpawner final : public SingletonBehaviour<DecalSpawner> {
public:
    /// For the caller to place.
    BackgroundDecal& GetDecal();
    ObjectPool& DecalsPool() const;

private:
    Ref<BackgroundDecal> backgroundDecalTemplate;

    COMPONENT(DecalSpawner, Component, backgroundDecalTemplate)
};
