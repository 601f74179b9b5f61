/*
 * Turns a collider's outline into convex pieces that Box2D can take, placing each one first so
 * that scale counts towards its size. Box, Circle and Capsule write their pieces down directly,
 * Polyline joins neighbouring points, and Polygon cuts ears off the outline until a triangle or
 * nothing is left. Everything then passes through SoundOnly, so bad input needs no check at the
 * start and simply yields fewer pieces, or none.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float MinExtent = 0.01f;     // Twice the distance at which Box2D takes two points for one.
constexpr float MaxCoordinate = 1e4f;  // Beyond this a float cannot tell points MinExtent apart reliably.

/// Positive when a, b, c turn anticlockwise; twice the area of their triangle.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsInRange(Vector2 point) {
    // A NaN compares false, so it counts as out of range and its shape is dropped.
    return std::abs(point.x) < MaxCoordinate && std::abs(point.y) < MaxCoordinate;
}

bool IsSound(const Shape& shape) {
    if (!std::ranges::all_of(shape.Points(), IsInRange)) return false;

    const auto& [a, b, c, d] = shape.points;
    if (shape.count == 1) return shape.radius >= MinExtent / 2 && shape.radius < MaxCoordinate;
    if (shape.count == 2) return glm::distance(a, b) >= MinExtent;

    const float longestSide = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    // Turn gives longest side times height, so this asks for a height above MinExtent. For a
    // parallelogram, a, b, c is one half and thus speaks for the whole.
    return std::abs(Turn(a, b, c)) > MinExtent * longestSide;
}

std::vector<Shape> SoundOnly(std::vector<Shape> shapes) {
    std::erase_if(shapes, [](const Shape& shape) { return !IsSound(shape); });
    return shapes;
}

Shape Parallelogram(Vector2 center, Vector2 halfRight, Vector2 halfUp) {
    return {{center - halfRight - halfUp, center + halfRight - halfUp, center + halfRight + halfUp,
             center - halfRight + halfUp},
            4};
}

Shape Disc(Vector2 center, float radius) {
    return {{center}, 1, radius};
}

/// Whether the corner a, b, c of an anticlockwise outline can be cut off without leaving the outline.
bool IsEar(Vector2 a, Vector2 b, Vector2 c, std::span<const Vector2> outline) {
    const auto isInside = [&](Vector2 p) {
        // Points on an edge count as inside, but one that coincides with a corner does not, so a
        // repeated point cannot block its own ear.
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    // A straight or doubled corner is always cut; its flat triangle is dropped by SoundOnly.
    return Turn(a, b, c) == 0 || (Turn(a, b, c) > 0 && std::ranges::none_of(outline, isInside));
}

}  // namespace

std::vector<Shape> Shapes::Box(Vector2 size, const ShapePlacement& placement) {
    return SoundOnly({Parallelogram(placement.origin, placement.right * (size.x / 2), placement.up * (size.y / 2))});
}

std::vector<Shape> Shapes::Circle(float radius, const ShapePlacement& placement) {
    return SoundOnly(
        {Disc(placement.origin, radius * std::max(glm::length(placement.right), glm::length(placement.up)))});
}

std::vector<Shape> Shapes::Capsule(Vector2 size, const ShapePlacement& placement) {
    Vector2 along = placement.up * (size.y / 2);
    Vector2 across = placement.right * (size.x / 2);
    if (glm::length(across) > glm::length(along)) std::swap(along, across);

    const float radius = glm::length(across);
    // Leaves room for the round ends: unscaled, a size of 2 by 6 has radius 1 and `along` shrinks
    // from 3 to 2, so the discs reach 3 again. A zero size gives NaN here, which IsSound rejects.
    along -= along * (radius / glm::length(along));
    return SoundOnly({Parallelogram(placement.origin, across, along), Disc(placement.origin - along, radius),
                      Disc(placement.origin + along, radius)});
}

std::vector<Shape> Shapes::Polyline(std::span<const Vector2> points, const ShapePlacement& placement) {
    std::vector<Shape> segments;
    if (points.empty()) return segments;

    // A point too near the one before is passed over, so that a dense line has no gaps.
    Vector2 from = placement.Apply(points.front());
    for (const Vector2& point : points.subspan(1)) {
        const Vector2 to = placement.Apply(point);
        // `from` stays put, so short steps add up: points at 0, 0.004, 0.008 and 0.012 give one
        // segment from 0 to 0.012.
        if (glm::distance(from, to) < MinExtent) continue;
        segments.push_back({{from, to}, 2});
        from = to;
    }
    return SoundOnly(std::move(segments));
}

std::vector<Shape> Shapes::Polygon(std::span<const Vector2> outline, const ShapePlacement& placement) {
    std::vector<Vector2> corners;
    for (const Vector2& point : outline) corners.push_back(placement.Apply(point));

    float signedArea = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) signedArea += Turn(corners[0], corners[i - 1], corners[i]);
    // IsEar expects anticlockwise corners. The fan's signed areas cancel outside a concave
    // outline, so their sum has the sign of the winding.
    if (signedArea < 0) std::ranges::reverse(corners);

    std::vector<Shape> triangles;
    for (std::size_t i = 0; corners.size() >= 3 && i < corners.size();) {
        const std::size_t count = corners.size();
        const Vector2 a = corners[(i + count - 1) % count], b = corners[i], c = corners[(i + 1) % count];
        if (IsEar(a, b, c, corners)) {
            triangles.push_back({{a, b, c}, 3});
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
            // A cut may turn an earlier corner into an ear, so the search starts over. It ends
            // with two corners left, or after a full round without an ear.
            i = 0;
        } else {
            ++i;
        }
    }
    return SoundOnly(std::move(triangles));
}
