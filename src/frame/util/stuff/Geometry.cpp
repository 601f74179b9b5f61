/*
 * Answers questions about angles, containment and crossings, mostly from the sign and size of 2D
 * cross products. Side is the base: the triangle test asks it about three edges, the mesh test
 * runs the triangle test per face, and the line tests use it to find both whether and where they
 * cross.
 */
#include "frame/util/stuff/Geometry.h"

#include "engine/render/Mesh.h"

namespace StuffUtility {
namespace {

/// Positive to the left of the line, and in proportion to the distance from it.
float Side(Vector2 from, Vector2 to, Vector2 point) {
    return Cross(to - from, point - from);
}

bool Separates(Vector2 from, Vector2 to, Vector2 a, Vector2 b) {
    // A point exactly on the line makes the product 0, so touching does not count.
    return Side(from, to, a) * Side(from, to, b) < 0;
}

}  // namespace

float Angle(Vector2 a, Vector2 b) {
    // The lengths of a and b cancel out in atan2, so neither needs normalizing: (1, 0) to (0, 1)
    // has cross 1 and dot 0, which gives 90.
    return std::atan2(Cross(a, b), Dot(a, b)) * RadToDeg;
}

float Angle(Vector3 a, Vector3 b) {
    const Vector3 normal = glm::cross(a, b);
    // In an axis plane only one component of the normal is not zero, so the sum is its signed
    // length. From +x to -y it is negative, and -90 becomes 270.
    const float radians = std::atan2(normal.x + normal.y + normal.z, glm::dot(a, b));
    return (radians < 0 ? radians + 2 * Pi : radians) * RadToDeg;
}

float AngleAbs(Vector2 a, Vector2 b) {
    // Rounding can push the dot product just past 1, where acos gives NaN. The leading colons
    // reach the scalar Clamp, which the Vector2 one here hides.
    return std::acos(::Clamp(Dot(Normalized(a), Normalized(b)), -1, 1)) * RadToDeg;
}

Vector2 Rotate(Vector2 anchor, Vector2 point, float angle) {
    return anchor + Rotated(point, angle);
}

Vector3 Rotate(Vector3 anchor, Vector3 point, float angle) {
    return anchor + Vector3(Rotated(point, angle), 0);
}

Vector2 Clamp(Vector2 point, Vector2 min, Vector2 max) {
    return {::Clamp(point.x, min.x, max.x), ::Clamp(point.y, min.y, max.y)};
}

Vector2 Center(Vector2 a, Vector2 b, Vector2 c) {
    return a + ((c - a) + (b - a)) / 3.0f;
}

bool IsPointInsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
    return Side(a, b, point) >= 0 && Side(b, c, point) >= 0 && Side(c, a, point) >= 0;
}

bool IsPointInsideMesh(std::span<const Vector3> vertices, std::span<const int> indices, Vector2 point) {
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
        // The corners go in reversed, which turns a clockwise face into the counter-clockwise
        // order that the triangle test accepts.
        if (IsPointInsideTriangle(vertices[indices[2]], vertices[indices[1]], vertices[indices[0]], point)) return true;
    }
    return false;
}

bool IsPointInsideMesh(const Mesh& mesh, Vector2 point) {
    return IsPointInsideMesh(mesh.Vertices(), mesh.triangles, point);
}

bool IsPointInsideCircle(Vector2 center, float radius, Vector2 point) {
    return glm::distance(center, point) < radius;
}

float PolyArea(std::span<const Vector2> contour) {
    float doubled = 0;
    // The first step joins the last point to the first and closes the contour. A unit square sums
    // to 2, hence area 1; an empty contour never reaches back() and gives 0.
    for (std::size_t i = 0; i < contour.size(); ++i)
        doubled += Cross(i == 0 ? contour.back() : contour[i - 1], contour[i]);
    return doubled / 2;
}

std::optional<Vector2> IntersectionLineAndLineSegment(Vector2 lineStart, Vector2 lineEnd, Vector2 segStart,
                                                      Vector2 segEnd) {
    if (!Separates(lineStart, lineEnd, segStart, segEnd)) return std::nullopt;
    const float startSide = Side(segStart, segEnd, lineStart);
    // The two distances from the segment's line give the fraction along the first line: 2 and -6
    // give 2 / 8, a quarter of the way. A parallel line has been turned away above, as both
    // segment ends then lie on one side.
    return LerpUnclamped(lineStart, lineEnd, startSide / (startSide - Side(segStart, segEnd, lineEnd)));
}

std::optional<Vector2> IntersectionLineSegmentAndLineSegment(Vector2 start1, Vector2 end1, Vector2 start2,
                                                             Vector2 end2) {
    // Checks that the first segment spans the second's line; the call below checks the reverse.
    if (!Separates(start2, end2, start1, end1)) return std::nullopt;
    return IntersectionLineAndLineSegment(start1, end1, start2, end2);
}

// The method of Moller and Trumbore.
std::optional<Vector3> IntersectLineTriangle(Vector3 start, Vector3 end, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 direction = end - start;
    const Vector3 edge1 = b - a;
    const Vector3 edge2 = c - a;
    const Vector3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    // Zero means that the line is parallel to the triangle's plane or that the triangle has no
    // area. Either sign passes, so both faces can be hit.
    if (determinant == 0) return std::nullopt;

    const float inverse = 1 / determinant;
    const Vector3 q = glm::cross(start - a, edge1);
    const float u = glm::dot(start - a, p) * inverse;
    const float v = glm::dot(direction, q) * inverse;
    if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
    // The first value is not limited to 0 to 1, so hits beyond start or end are reported too.
    return Vector3(glm::dot(edge2, q) * inverse, u, v);
}

}  // namespace StuffUtility
