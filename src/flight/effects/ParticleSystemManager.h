#pragma once

#include <map>

#include "engine/render/SortingLayer.h"
#include "flight/effects/TransformMode.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/data/assets/AssetLink.h"

class ParticleSystem;
class ParticleSystemHandler;

/// Hands out pooled particle effects by name (see ParticleSystemKeys).
class ParticleSystemManager final : public SingletonBehaviour<ParticleSystemManager> {
public:
    /// Placed under `parent`, or under the manager without one, and not played. Null for an unknown name.
    ParticleSystemHandler* CreateSystem(std::string_view name, Transform* parent, Vector3 position = Vector3(0),
                                        Quaternion rotation = FromAngle(0), TransformMode mode = TransformMode::Local);
    /// The same, but played, and back in its pool when it is over.
    ParticleSystemHandler* PlaySystemOnce(std::string_view name, Transform* parent, Vector3 position = Vector3(0),
                                          Quaternion rotation = FromAngle(0),
                                          TransformMode mode = TransformMode::Local);
    /// The same, drawn from `order` up on that sorting layer.
    ParticleSystemHandler* PlaySystemOnce(std::string_view name, Transform* parent, Vector3 position,
                                          Quaternion rotation, SortingLayer layer, int order, TransformMode mode);
    /// Short for playing once at a point of the world, turned by `angle`.
    ParticleSystemHandler* PlaySystemAt(std::string_view name, Transform* parent, Vector3 position, float angle = 0) {
        return PlaySystemOnce(name, parent, position, FromAngle(angle), TransformMode::World);
    }

    /// A fresh copy that belongs to no pool.
    static ParticleSystem* CreateSystem(const AssetLink<>& link);

    /// The systems that an operation below works on: those of an effect, or one system and all below it.
    struct Systems {
        Systems(const ParticleSystemHandler& effect);
        Systems(const ParticleSystem& root);

        std::vector<ParticleSystem*> list;
    };
    /// Numbers the enabled systems from `order` up, keeping their order among themselves.
    static void SortSystem(Systems systems, int order);
    static void SortSystem(const Systems& systems, SortingLayer layer, int order);
    /// Ignores a layer that is not valid.
    static void SetLayer(const Systems& systems, SortingLayer layer);
    static void SetLoop(const Systems& systems, bool loop);

private:
    void Awake() override;

    std::vector<AssetLink<>> systemHandlersAssetsLink;

    std::map<std::string, AssetLink<>, std::less<>> cachedSystemAssetsLink;

    COMPONENT(ParticleSystemManager, Component, systemHandlersAssetsLink)
};
