#pragma once

#include "engine/physics/Collider2D.h"

/// A rectangle around the collider's offset, rounded at the ends of its longer side.
class CapsuleCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { Change(size, value); }

private:
    std::vector<Shape> Cut(const ShapePlacement& placement) const override;

    Vector2 size{1, 2};

    COMPONENT(CapsuleCollider2D, Collider2D, size)
};
