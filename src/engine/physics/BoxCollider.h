#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// A box that touches can hit. It is no part of the simulation and stops nothing: see BoxCollider2D for that.
class BoxCollider final : public Component {
public:
    /// The enabled boxes on those layers that a ray meets within `length`, going from `origin` along +z. The nearest
    /// comes first; of equally near ones, the one enabled last.
    static std::vector<BoxCollider*> PickAll(Vector3 origin, float length, LayerMask layers = {});
    /// The first of those, or null.
    static BoxCollider* Pick(Vector3 origin, float length, LayerMask layers = {});

    /// In the object's own space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { center = value; }
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { size = value; }

    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> DistanceAlongRay(Vector3 origin, float length) const;

    Vector3 center;
    Vector3 size{1, 1, 1};

    COMPONENT(BoxCollider, Component, center, size)
};
