#pragma once

#include "engine/physics/Collider2D.h"

/// A line through its points, solid from both sides. To close it, repeat the first point.
class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value) { Change(points, std::move(value)); }

private:
    std::vector<Shape> Cut(const ShapePlacement& placement) const override;

    std::vector<Vector2> points;

    COMPONENT(EdgeCollider2D, Collider2D, points)
};
