#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// The geometry of a closed outline in x and y, given as its corners without repeating the first.
namespace Outline {

/// Positive when `b` points to the left of `a`.
inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
/// A quarter turn to the left, which for an edge of a clockwise outline is outwards.
inline Vector2 LeftOf(Vector2 direction) {
    return {-direction.y, direction.x};
}
Vector2 NearestOnSegment(Vector2 from, Vector2 to, Vector2 point);

/// Negative for a clockwise outline.
float SignedArea(std::span<const Vector2> outline);
bool Contains(std::span<const Vector2> outline, Vector2 point);
/// To the nearest edge; negative inside.
float SignedDistance(std::span<const Vector2> outline, Vector2 point);
/// One point for each corner, with every edge shifted to its right: inwards, for a clockwise outline.
std::vector<Vector2> Inset(std::span<const Vector2> outline, float offset);

}  // namespace Outline
