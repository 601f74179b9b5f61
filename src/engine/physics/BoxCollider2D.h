/*
 * Adds a size to Collider2D, which does the attaching and calls Cut whenever it needs the outline.
 */
#pragma once

#include "engine/physics/Collider2D.h"

/// A rectangle around the collider's offset.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { Change(size, value); }

private:
    std::vector<Shape> Cut(const ShapePlacement& placement) const override;

    Vector2 size{1, 1};

    COMPONENT(BoxCollider2D, Collider2D, size)
};
