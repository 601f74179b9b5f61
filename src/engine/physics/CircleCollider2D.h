/*
 * Adds a radius to Collider2D, which does the attaching and calls Cut whenever it needs the
 * outline.
 */
#pragma once

#include "engine/physics/Collider2D.h"

/// A circle around the collider's offset.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    std::vector<Shape> Cut(const ShapePlacement& placement) const override;

    float radius = 0.5f;

    COMPONENT(CircleCollider2D, Collider2D, radius)
};
