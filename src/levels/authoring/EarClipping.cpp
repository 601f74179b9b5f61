/*
 * Triangulates by clipping ears: corners whose triangle holds no other corner are cut off a ring
 * until two are left. A band with a hole is first cut open into one outline, which goes through
 * the same clipping, and its triangles are then mapped back to the caller's corners. Bad input or
 * a wrong total area gives an empty list.
 */
#include "levels/authoring/EarClipping.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "levels/authoring/Outline.h"

std::vector<int> EarClipping::Triangulate(std::span<const Vector2> outline) {
    const float winding = Sign(Outline::SignedArea(outline));
    // The winding factor makes a convex corner positive whichever way the outline runs, so the
    // tests below need no second case.
    const auto turn = [&](int a, int b, int c) {
        return winding * Outline::Cross(outline[b] - outline[a], outline[c] - outline[a]);
    };

    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    const auto isEar = [&](int a, int b, int c) {
        // A corner on the cut itself blocks it too, or the rest of the outline would be pinched there.
        const auto blocks = [&](int p) {
            // Compares places, not indices: a joined outline holds both ends of the cut twice, and
            // the twin of an ear's own corner must not block it.
            const bool isCorner = outline[p] == outline[a] || outline[p] == outline[b] || outline[p] == outline[c];
            return !isCorner && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // Zero passes, so a corner on a straight line is clipped too, as a triangle without area.
        return turn(a, b, c) >= 0 && std::ranges::none_of(ring, blocks);
    };

    std::vector<int> triangles;
    // A full round of misses ends the loop, since an outline that crosses itself may have no ear
    // left. A square gives 3, 0, 1 and then 3, 1, 2. The remainder wraps i once it passes the end.
    for (std::size_t i = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); i %= ring.size()) {
        const int a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
        if (isEar(a, b, c)) {
            triangles.insert(triangles.end(), {a, b, c});
            std::erase(ring, b);
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return triangles;
}

namespace {

/// Whether the segments cross at a point inside both.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const auto side = [](Vector2 from, Vector2 to, Vector2 point) {
        const float turn = Outline::Cross(to - from, point - from);
        return (turn > 0) - (turn < 0);
    };
    // Touching gives zero and does not count, so a cut may end on a corner of the very edges it is
    // tested against.
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

bool CrossesAnEdge(std::span<const Vector2> outline, Vector2 from, Vector2 to) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (SegmentsCross(from, to, outline[i], outline[(i + 1) % outline.size()])) return true;
    }
    return false;
}

float TrianglesArea(std::span<const Vector2> corners, std::span<const int> triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = corners[triangles[i]], b = corners[triangles[i + 1]], c = corners[triangles[i + 2]];
        area += std::abs(Outline::Cross(b - a, c - a)) / 2;
    }
    return area;
}

}  // namespace

std::vector<int> EarClipping::TriangulateBand(std::span<const Vector2> outline, std::span<const Vector2> hole) {
    // Clipping ears takes time that grows with the cube of the corners; the walls of the game have fewer than 300.
    constexpr std::size_t MostCorners = 1000;
    const auto isFinite = [](Vector2 corner) { return std::isfinite(corner.x) && std::isfinite(corner.y); };
    if (outline.size() < 3 || hole.size() < 3 || outline.size() + hole.size() > MostCorners) return {};
    if (!std::ranges::all_of(outline, isFinite) || !std::ranges::all_of(hole, isFinite)) return {};
    if (!std::ranges::all_of(hole, [&](Vector2 corner) { return Outline::Contains(outline, corner); })) return {};
    // In a concave outline an edge can leave through a notch though both its corners lie inside.
    for (std::size_t i = 0; i < hole.size(); ++i) {
        if (CrossesAnEdge(outline, hole[i], hole[(i + 1) % hole.size()])) return {};
    }

    // The hole joins the outline along a cut from its rightmost corner to the nearest corner that the cut can reach.
    const auto holeStart = static_cast<int>(std::ranges::max_element(hole, {}, &Vector2::x) - hole.begin());
    const Vector2 from = hole[holeStart];
    std::vector<int> byDistance(outline.size());
    std::iota(byDistance.begin(), byDistance.end(), 0);
    std::ranges::sort(byDistance, {}, [&](int i) { return glm::length(outline[i] - from); });
    const auto reaches = [&](int i) {
        return !CrossesAnEdge(outline, from, outline[i]) && !CrossesAnEdge(hole, from, outline[i]);
    };
    const auto cut = std::ranges::find_if(byDistance, reaches);
    if (cut == byDistance.end()) return {};

    // Round the outline to the cut, round the hole the other way, and back along the cut.
    const bool isSameWinding = Sign(Outline::SignedArea(outline)) == Sign(Outline::SignedArea(hole));
    const int holeStep = isSameWinding ? -1 : 1;
    const int count = static_cast<int>(hole.size());
    std::vector<int> joined;
    for (int i = 0; i <= *cut; ++i) joined.push_back(i);
    // One step more than the hole has corners, to return to its start. With four corners each, cut
    // at 1, holeStart 2 and a step of -1, joined becomes 0, 1, 6, 5, 4, 7, 6, 1, 2, 3. Adding
    // count lifts negative remainders: -1 becomes 3.
    for (int k = 0; k <= count; ++k) {
        joined.push_back(static_cast<int>(outline.size()) + ((holeStart + holeStep * k) % count + count) % count);
    }
    for (int i = *cut; i < std::ssize(outline); ++i) joined.push_back(i);

    std::vector<Vector2> corners(outline.begin(), outline.end());
    corners.insert(corners.end(), hole.begin(), hole.end());
    std::vector<Vector2> joinedCorners;
    for (const int index : joined) joinedCorners.push_back(corners[index]);
    std::vector<int> triangles = Triangulate(joinedCorners);
    // Both copies of a cut corner get the same index again.
    for (int& index : triangles) index = joined[index];

    const float band = std::abs(Outline::SignedArea(outline)) - std::abs(Outline::SignedArea(hole));
    // A 10 by 10 outline round an 8 by 8 hole must come to 36, give or take 0.1.
    if (std::abs(TrianglesArea(corners, triangles) - band) > 1e-3f * std::abs(Outline::SignedArea(outline))) return {};
    return triangles;
}
