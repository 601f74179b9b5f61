#pragma once

#include "engine/physics/Collider2D.h"

/// A collider drawn through a list of points; what it makes of them is its kind's.
class PointsCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value) { Change(points, std::move(value)); }

private:
    std::vector<Vector2> points;

    COMPONENT(PointsCollider2D, Collider2D, points)
};
