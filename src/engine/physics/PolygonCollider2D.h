#pragma once

#include "engine/physics/PointsCollider2D.h"

/// A filled outline, which may be concave.
class PolygonCollider2D final : public PointsCollider2D {
    std::vector<Shape> Cut(const ShapePlacement& placement) const override;

    COMPONENT(PolygonCollider2D, PointsCollider2D)
};
