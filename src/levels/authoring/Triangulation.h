#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Hulls and triangles on the ground plane: every test here looks at x and z. Walls, which stand in x and y, are cut by
/// EarClipping instead.
namespace Triangulation {

struct HalfEdge;
struct Triangle;

/// A point with its place in a mesh or a polygon. It owns nothing that it points to.
struct Vertex {
    explicit Vertex(Vector3 initialPosition = Vector3(0)) : position(initialPosition) {}

    Vector2 GetPos2D_XZ() const { return {position.x, position.z}; }

    Vector3 position;
    HalfEdge* halfEdge = nullptr;
    Triangle* triangle = nullptr;
    Vertex* prevVertex = nullptr;
    Vertex* nextVertex = nullptr;
    bool isReflex = false;
    bool isConvex = false;
    bool isEar = false;
};

struct Triangle {
    Triangle(const Vertex& initialV1, const Vertex& initialV2, const Vertex& initialV3)
        : v1(initialV1), v2(initialV2), v3(initialV3) {}
    Triangle(Vector3 p1, Vector3 p2, Vector3 p3) : v1(p1), v2(p2), v3(p3) {}
    explicit Triangle(HalfEdge& initialHalfEdge) : halfEdge(&initialHalfEdge) {}

    void ChangeOrientation() { std::swap(v1, v2); }

    Vertex v1, v2, v3;
    HalfEdge* halfEdge = nullptr;
};

struct HalfEdge {
    explicit HalfEdge(Vertex& initialV) : v(&initialV) {}

    Vertex* v;
    Triangle* t = nullptr;
    HalfEdge* nextEdge = nullptr;
    HalfEdge* prevEdge = nullptr;
    HalfEdge* oppositeEdge = nullptr;
};

/// The hull's fan, split at each further point. Points on an edge stay out. Leaves `points` as GetConvexHull does.
std::vector<Triangle> TriangulatePoints(std::vector<Vertex>& points);
/// In walking order, with the points along its sides, which are taken out of `points`. Three points are their own hull
/// and stay in the list; fewer have none.
std::vector<Vertex> GetConvexHull(std::vector<Vertex>& points);
std::vector<Triangle> TriangulateConvexPolygon(std::span<const Vertex> convexHullpoints);
/// For a simple, counter-clockwise polygon. Of any other, gives the triangles cut before the ears ran out.
std::vector<Triangle> TriangulateConcavePolygon(std::span<const Vector3> points);

/// A vertex in line with its neighbours is reflex.
void CheckIfReflexOrConvex(Vertex& v);
/// Appends `v` to `earVertices` if it is an ear of the polygon.
void IsVertexEar(Vertex& v, std::span<Vertex* const> vertices, std::vector<Vertex*>& earVertices);

namespace Intersections {
/// Edges and corners are outside.
bool IsPointInTriangle(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p);
}  // namespace Intersections

namespace Geometry {
/// Positive to the left of the line from `a` to `b`, zero on it.
float IsAPointLeftOfVectorOrOnTheLine(Vector2 a, Vector2 b, Vector2 p);
/// Also true for one without area.
bool IsTriangleOrientedClockwise(Vector2 p1, Vector2 p2, Vector2 p3);
}  // namespace Geometry

namespace MathUtility {
/// Wraps, also from below zero.
constexpr int ClampListIndex(int index, int listSize) {
    return (index % listSize + listSize) % listSize;
}
}  // namespace MathUtility

}  // namespace Triangulation
