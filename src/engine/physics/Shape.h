#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Where a collider's own plane lies in another frame: its origin, and its axes with their scale.
struct ShapePlacement {
    Vector2 origin{0, 0};
    Vector2 right{1, 0};
    Vector2 up{0, 1};

    Vector2 Apply(Vector2 point) const { return origin + right * point.x + up * point.y; }
};

/// One convex piece of a collider: a circle (one point), a segment (two), a triangle or a parallelogram.
struct Shape {
    std::array<Vector2, 4> points{};
    std::size_t count = 0;
    float radius = 0;

    std::span<const Vector2> Points() const { return std::span(points).first(count); }
};

/// Cuts outlines into the convex pieces that the simulation understands. Pieces too small, too thin or too far out to
/// be simulated are left out, so any input is safe and a degenerate one gives nothing.
namespace Shapes {

std::vector<Shape> Box(Vector2 size, const ShapePlacement& placement);

/// Stays round under an uneven scale, by taking the larger factor.
std::vector<Shape> Circle(float radius, const ShapePlacement& placement);

/// Fills `size`, and is rounded at the ends of its longer side.
std::vector<Shape> Capsule(Vector2 size, const ShapePlacement& placement);

std::vector<Shape> Polyline(std::span<const Vector2> points, const ShapePlacement& placement);

/// The outline may be concave and wound either way. Of one that crosses itself only a part is filled.
std::vector<Shape> Polygon(std::span<const Vector2> outline, const ShapePlacement& placement);

}  // namespace Shapes
