#pragma once

/// The part of StuffUtility that deals in angles, points and shapes. Angles are in degrees, counter-clockwise.

#include <optional>
#include <span>

#include "engine/core/Math.h"

class Mesh;

namespace StuffUtility {

inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

/// From a to b, between -180 and 180.
float Angle(Vector2 a, Vector2 b);
/// From a to b, between 0 and 360, for vectors in one of the planes of the axes.
float Angle(Vector3 a, Vector3 b);
/// Between 0 and 180.
float AngleAbs(Vector2 a, Vector2 b);

/// Turns `point` about the origin, then moves it by `anchor`.
Vector2 Rotate(Vector2 anchor, Vector2 point, float angle);
/// The same in the anchor's plane.
Vector3 Rotate(Vector3 anchor, Vector3 point, float angle);
Vector2 Clamp(Vector2 point, Vector2 min, Vector2 max);
/// The centroid of a triangle.
Vector2 Center(Vector2 a, Vector2 b, Vector2 c);

Vector2 GetAverageContactPoint(const auto& contacts) {
    Vector2 sum;
    for (const auto& contact : contacts) sum += contact.point;
    return sum * (1 / static_cast<float>(std::size(contacts)));
}

Vector2 GetAverageNormal(const auto& contacts) {
    Vector2 sum;
    for (const auto& contact : contacts) sum += contact.normal;
    return sum * (1 / static_cast<float>(std::size(contacts)));
}

/// The border counts as inside. A clockwise triangle contains nothing.
bool IsPointInsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 point);
/// Only the clockwise triangles count.
bool IsPointInsideMesh(std::span<const Vector3> vertices, std::span<const int> indices, Vector2 point);
bool IsPointInsideMesh(const Mesh& mesh, Vector2 point);
/// The border counts as outside.
bool IsPointInsideCircle(Vector2 center, float radius, Vector2 point);
/// Positive for a counter-clockwise contour.
float PolyArea(std::span<const Vector2> contour);

/// Where the segment crosses the endless line. Touching is not crossing.
std::optional<Vector2> IntersectionLineAndLineSegment(Vector2 lineStart, Vector2 lineEnd, Vector2 segStart,
                                                      Vector2 segEnd);
std::optional<Vector2> IntersectionLineSegmentAndLineSegment(Vector2 start1, Vector2 end1, Vector2 start2,
                                                             Vector2 end2);
/// Where the endless line meets the triangle, as (t, u, v): start + t (end - start) = a + u (b - a) + v (c - a).
std::optional<Vector3> IntersectLineTriangle(Vector3 start, Vector3 end, Vector3 a, Vector3 b, Vector3 c);

}  // namespace StuffUtility
