/*
 * Builds triangles in two ways. For loose points, GetConvexHull walks round the outside and takes
 * the hull out of the list, TriangulateConvexPolygon fans it, and TriangulatePoints splits the fan
 * at the points left over. For a polygon that may have dents, TriangulateConcavePolygon links the
 * corners into a ring and cuts off ears, with CheckIfReflexOrConvex and IsVertexEar keeping the
 * flags up to date. Both ways rest on the strict point-in-triangle test, which lets a triangle's
 * own corners be tested without counting as inside.
 */
#include "levels/authoring/Triangulation.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Triangulation {

namespace {

// Compared with a cross product, which is twice a triangle's area, and so not a distance: the same
// sideways gap counts for more on a longer side.
constexpr float CollinearTolerance = 0.00001f;
/// The start rejoins the candidates only now, so that the walk cannot close before it has a third corner.
constexpr int ClosingStep = 2;

// Needs at least one point. The answer points into `points`, so it holds only while that vector is
// left alone.
const Vertex* Leftmost(const std::vector<Vertex>& points) {
    const Vertex* start = &points.front();
    for (const Vertex& point : points) {
        const Vector3 p = point.position, best = start->position;
        if (p.x < best.x || (Approximately(p.x, best.x) && p.z < best.z)) start = &point;
    }
    return start;
}

/// The points of the hull's next side, nearest first.
std::vector<const Vertex*> NextSide(const Vertex& current, const std::vector<const Vertex*>& unused) {
    // Any point will do to begin with, since the loop swaps it for whatever lies further to the
    // right. What remains has no point to its right, so the hull runs counter-clockwise in x and
    // z.
    const Vertex* const drawn = unused[Random::Range(0, static_cast<int>(unused.size()))];
    const Vertex* candidate = drawn;
    std::vector<const Vertex*> side;
    for (const Vertex* point : unused) {
        if (point == drawn) continue;
        const float turn = Geometry::IsAPointLeftOfVectorOrOnTheLine(current.GetPos2D_XZ(), candidate->GetPos2D_XZ(),
                                                                     point->GetPos2D_XZ());
        if (std::abs(turn) < CollinearTolerance) {
            side.push_back(point);
        } else if (turn < 0) {
            candidate = point;
            // The points gathered so far were in line with the old candidate, not with the new
            // one.
            side.clear();
        }
    }
    side.push_back(candidate);
    std::ranges::sort(side, {}, [&](const Vertex* point) { return glm::distance(point->position, current.position); });
    return side;
}

bool Contains(const Vertex& v1, const Vertex& v2, const Vertex& v3, const Vertex& point) {
    return Intersections::IsPointInTriangle(v1.GetPos2D_XZ(), v2.GetPos2D_XZ(), v3.GetPos2D_XZ(), point.GetPos2D_XZ());
}

}  // namespace

// Each point that falls inside a triangle replaces it with three, a gain of two. A square with one
// point inside, off the fan's diagonal, goes from two triangles to four.
std::vector<Triangle> TriangulatePoints(std::vector<Vertex>& points) {
    std::vector<Triangle> triangles = TriangulateConvexPolygon(GetConvexHull(points));
    for (const Vertex& point : points) {
        const auto around =
            std::ranges::find_if(triangles, [&](const Triangle& t) { return Contains(t.v1, t.v2, t.v3, point); });
        if (around == triangles.end()) continue;

        // Copied first, because erasing ends the life of what `around` refers to, and the three
        // new triangles are built from its corners.
        const Triangle t = *around;
        triangles.erase(around);
        triangles.insert(triangles.end(), {{t.v1, t.v2, point}, {t.v2, t.v3, point}, {t.v3, t.v1, point}});
    }
    return triangles;
}

// Walks round the points side by side, from one that is surely on the hull until it comes back.
// `unused` holds pointers into `points`, so that list must not change before the walk is over.
std::vector<Vertex> GetConvexHull(std::vector<Vertex>& points) {
    if (points.size() <= 3) return points.size() == 3 ? points : std::vector<Vertex>();

    const Vertex* const start = Leftmost(points);
    std::vector<const Vertex*> unused;
    for (const Vertex& point : points) {
        if (&point != start) unused.push_back(&point);
    }

    std::vector<Vertex> hull{*start};
    const Vertex* current = start;
    for (int step = 0; step == 0 || current != start; ++step) {
        if (step == ClosingStep) unused.push_back(start);
        // When all points lie in one line, the first side takes every one of them, and there is
        // nothing left to walk to.
        if (unused.empty()) break;
        for (const Vertex* point : NextSide(*current, unused)) {
            current = point;
            std::erase(unused, point);
            // The start has been in the hull since before the loop, so reaching it again closes
            // the walk without adding it twice.
            if (point == start) break;
            hull.push_back(*point);
        }
    }

    // Copied into a list of its own before `points` is replaced, since `unused` still points into
    // the old contents.
    std::vector<Vertex> inside;
    for (const Vertex* point : unused) inside.push_back(*point);
    points = std::move(inside);
    return hull;
}

// A fan from the first corner: five corners give three triangles, and fewer than three give none.
// It would cover the wrong area if the polygon had a dent.
std::vector<Triangle> TriangulateConvexPolygon(std::span<const Vertex> convexHullpoints) {
    std::vector<Triangle> triangles;
    for (std::size_t i = 2; i < convexHullpoints.size(); ++i) {
        triangles.emplace_back(convexHullpoints[0], convexHullpoints[i - 1], convexHullpoints[i]);
    }
    return triangles;
}

std::vector<Triangle> TriangulateConcavePolygon(std::span<const Vector3> points) {
    const int count = static_cast<int>(points.size());
    // Filled once and never resized, because the links, `vertices` and `ears` all point into it.
    std::vector<Vertex> ring(points.begin(), points.end());
    std::vector<Vertex*> vertices;
    for (int i = 0; i < count; ++i) {
        ring[i].prevVertex = &ring[MathUtility::ClampListIndex(i - 1, count)];
        ring[i].nextVertex = &ring[MathUtility::ClampListIndex(i + 1, count)];
        CheckIfReflexOrConvex(ring[i]);
        vertices.push_back(&ring[i]);
    }
    std::vector<Vertex*> ears;
    // A second pass, since the ear test reads the reflex flags of the other corners and these must
    // all be set first.
    for (Vertex& vertex : ring) IsVertexEar(vertex, vertices, ears);

    std::vector<Triangle> triangles;
    while (vertices.size() > 3 && !ears.empty()) {
        Vertex* const ear = ears.front();
        Vertex* const previous = ear->prevVertex;
        Vertex* const next = ear->nextVertex;
        triangles.emplace_back(ear->position, previous->position, next->position);

        std::erase(vertices, ear);
        previous->nextVertex = next;
        next->prevVertex = previous;
        // The neighbours go too, because their triangles have changed. IsVertexEar appends them
        // again if they still qualify, and would otherwise list them twice.
        for (Vertex* changed : {ear, previous, next}) std::erase(ears, changed);
        // Both are classified before either is tested, as each one's ear test may look at the
        // other's reflex flag.
        for (Vertex* neighbour : {previous, next}) CheckIfReflexOrConvex(*neighbour);
        for (Vertex* neighbour : {previous, next}) IsVertexEar(*neighbour, vertices, ears);
    }
    if (vertices.size() == 3)
        triangles.emplace_back(vertices[0]->position, vertices[1]->position, vertices[2]->position);
    return triangles;
}

void CheckIfReflexOrConvex(Vertex& v) {
    v.isReflex = Geometry::IsTriangleOrientedClockwise(v.prevVertex->GetPos2D_XZ(), v.GetPos2D_XZ(),
                                                       v.nextVertex->GetPos2D_XZ());
    v.isConvex = !v.isReflex;
}

// Expects the links and all reflex flags to be current. Convex corners need no look: if any corner
// lies inside the triangle, a reflex one does.
void IsVertexEar(Vertex& v, std::span<Vertex* const> vertices, std::vector<Vertex*>& earVertices) {
    v.isEar = v.isConvex && std::ranges::none_of(vertices, [&](const Vertex* other) {
                  return other->isReflex && Contains(*v.prevVertex, v, *v.nextVertex, *other);
              });
    if (v.isEar) earVertices.push_back(&v);
}

// Works out the point's weights for the three corners, which add up to 1 and are all positive only
// inside. For (0, 0), (1, 0), (0, 1) and the point (0.25, 0.25) they are 0.5, 0.25 and 0.25.
// Dividing by `d`, twice the signed area, makes the result the same for either winding.
bool Intersections::IsPointInTriangle(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p) {
    const float d = (p2.y - p3.y) * (p1.x - p3.x) + (p3.x - p2.x) * (p1.y - p3.y);
    if (d == 0) return false;
    const float a = ((p2.y - p3.y) * (p.x - p3.x) + (p3.x - p2.x) * (p.y - p3.y)) / d;
    const float b = ((p3.y - p1.y) * (p.x - p3.x) + (p1.x - p3.x) * (p.y - p3.y)) / d;
    const float c = 1 - a - b;
    return a > 0 && a < 1 && b > 0 && b < 1 && c > 0 && c < 1;
}

float Geometry::IsAPointLeftOfVectorOrOnTheLine(Vector2 a, Vector2 b, Vector2 p) {
    return (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
}

bool Geometry::IsTriangleOrientedClockwise(Vector2 p1, Vector2 p2, Vector2 p3) {
    // For (0, 0), (1, 0), (0, 1) the sum is 1, so the answer is false. Negating the comparison,
    // rather than turning it round, is what puts a sum of zero on the clockwise side.
    return !(p2.x * p3.y + p1.x * p2.y + p1.y * p3.x - p1.x * p3.y - p2.y * p3.x - p1.y * p2.x > 0);
}

}  // namespace Triangulation
