#pragma once

#include "engine/physics/PointsCollider2D.h"

/// A line through its points, solid from both sides. To close it, repeat the first point.
class EdgeCollider2D final : public PointsCollider2D {
    std::vector<Shape> Cut(const ShapePlacement& placement) const override;

    COMPONENT(EdgeCollider2D, PointsCollider2D)
};
