/*
 * Tests two triangulators and the outline helpers on small shapes whose areas are known.
 * Triangulation works on points on the ground and returns triangles; EarClipping works on flat
 * outlines and returns indices, three to a triangle. Most tests add up the areas of the triangles
 * instead of fixing which ones are made, so another valid way to cut a shape still passes.
 */
#include <gmock/gmock.h>

#include "levels/authoring/EarClipping.h"
#include "levels/authoring/Outline.h"
#include "levels/authoring/Triangulation.h"

namespace {

using namespace Triangulation;
using Points = std::vector<Vector2>;

/// Counter-clockwise, with an area of 10 and a corner in the middle of its bottom edge.
const Points Cup{{0, 0}, {2, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 2}, {1, 2}, {1, 3}, {0, 3}};

// The flat y becomes z and the height is 0. T selects whether vertices or plain vectors are made,
// as the functions under test take different ones.
template <class T = Triangulation::Vertex>
std::vector<T> OnTheGround(const Points& points) {
    std::vector<T> lifted;
    for (const Vector2& point : points) lifted.emplace_back(Vector3(point.x, 0, point.y));
    return lifted;
}

Points Flat(const std::vector<Triangulation::Vertex>& vertices) {
    Points points;
    for (const auto& vertex : vertices) points.push_back(vertex.GetPos2D_XZ());
    return points;
}

float Area(const std::vector<Triangle>& triangles) {
    float area = 0;
    // The absolute value makes the winding irrelevant, so triangles that overlap add to the sum
    // instead of cancelling out.
    for (const Triangle& t : triangles) area += std::abs(Outline::SignedArea(Flat({t.v1, t.v2, t.v3})));
    return area;
}

TEST(Triangulation, TheHullKeepsThePointsAlongItsSidesWhateverIsDrawn) {
    // Repeated because the hull makes random draws, and its result must not depend on them.
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto points = OnTheGround({{4, 4}, {1, 2}, {0, 4}, {2, 0}, {4, 0}, {0, 0}, {0, 2}});
        // The points (2, 0) and (0, 2) lie in the middle of a side and are kept. The hull starts
        // at (0, 0) and runs counter-clockwise.
        EXPECT_EQ(Flat(GetConvexHull(points)), (Points{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}}));
        // The hull takes its points out of the list it is given, which leaves just the inner one.
        EXPECT_EQ(Flat(points), (Points{{1, 2}}));
    }
}

TEST(Triangulation, InnerPointsSplitTheirTriangleUnlessTheyLieOnAnEdge) {
    auto points = OnTheGround({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {3, 1}});
    const std::vector<Triangle> triangles = TriangulatePoints(points);
    // The square gives two triangles that share the diagonal from (0, 0) to (4, 4). The point (2,
    // 2) lies on it and is passed over, while (3, 1) splits its triangle into three: 1 + 3 = 4.
    EXPECT_EQ(triangles.size(), 4u);
    EXPECT_FLOAT_EQ(Area(triangles), 16);
}

TEST(Triangulation, EarsCoverAConcavePolygonAndStartAtTheFirst) {
    const std::vector<Triangle> triangles =
        TriangulateConcavePolygon(OnTheGround<Vector3>({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}));
    ASSERT_EQ(triangles.size(), 3u);
    // The square of 16 lacks the notch above (2, 1), a triangle of 4 * 3 / 2 = 6.
    EXPECT_FLOAT_EQ(Area(triangles), 10);
    // The corners (0, 0) and (4, 0) are no ears, because (2, 1) lies in their triangles. The first
    // ear in order is therefore (4, 4), and its tip comes first in the triangle.
    EXPECT_EQ(triangles[0].v1.GetPos2D_XZ(), Vector2(4, 4));
}

TEST(Triangulation, InputThatHasNoAnswerEndsQuietly) {
    // No points, too few points, and points all on one line: none of them encloses an area.
    for (const Points& degenerate : {Points{}, Points{{0, 0}, {1, 1}}, Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}) {
        auto points = OnTheGround(degenerate);
        EXPECT_EQ(Area(TriangulatePoints(points)), 0);
        EXPECT_EQ(Area(TriangulateConcavePolygon(OnTheGround<Vector3>(degenerate))), 0);
    }
    // This square runs clockwise, and the concave version accepts only counter-clockwise corners.
    // EarClipping below takes both.
    EXPECT_TRUE(TriangulateConcavePolygon(OnTheGround<Vector3>({{0, 0}, {0, 1}, {1, 1}, {1, 0}})).empty());
}

TEST(EarClipping, FillsAnOutlineOfEitherWindingExactly) {
    for (const Points& outline : {Cup, Points(Cup.rbegin(), Cup.rend())}) {
        const std::vector<int> corners = EarClipping::Triangulate(outline);
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // The result holds indices into the outline as it was passed, so the corners are
            // looked up there and not in Cup.
            area += std::abs(
                Outline::SignedArea(Points{outline[corners[i]], outline[corners[i + 1]], outline[corners[i + 2]]}));
        }
        EXPECT_FLOAT_EQ(area, 10);
    }
}

/// The band's triangles must cover what lies between the outlines and nothing else: their area adds up to the band's,
/// and none of them lies in the hole.
TEST(EarClipping, FillsTheBandBetweenAnOutlineAndAHoleInIt) {
    const Points square{{0, 0}, {6, 0}, {6, 6}, {0, 6}};
    // Listed clockwise, against the square's counter-clockwise order; the cases below also try
    // equal windings.
    const Points hole{{2, 2}, {2, 4}, {4, 4}, {4, 2}};
    // It fits into the cup's left arm, which spans 0 to 1 across and 2 to 3 up. Its area of 0.25
    // leaves 10 - 0.25 = 9.75 for the band.
    const Points inCupArm{{0.25f, 2.25f}, {0.75f, 2.25f}, {0.75f, 2.75f}, {0.25f, 2.75f}};
    const struct {
        Points outline, hole;
        float band;  ///< Zero for a hole that must be refused.
    } cases[] = {
        {square, hole, 32},
        {square, Points(hole.rbegin(), hole.rend()), 32},
        {Points(square.rbegin(), square.rend()), hole, 32},
        {Cup, inCupArm, 9.75f},
        {square, {{5, 5}, {7, 5}, {7, 7}, {5, 7}}, 0},                 // reaches outside
        {Cup, {{0.5f, 1}, {3.5f, 1}, {3.5f, 2.5f}, {0.5f, 2.5f}}, 0},  // corners inside, an edge across the cup's mouth
        {square, {{2, 2}, {2, INFINITY}, {4, 4}, {4, 2}}, 0},
    };
    for (const auto& [outline, holeOutline, band] : cases) {
        const std::vector<int> corners = EarClipping::TriangulateBand(outline, holeOutline);
        if (band == 0) {
            EXPECT_TRUE(corners.empty());
            continue;
        }
        // Indices run on from the outline into the hole: with a square outline, 4 is the hole's
        // first corner.
        Points all = outline;
        all.insert(all.end(), holeOutline.begin(), holeOutline.end());
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Points triangle{all[corners[i]], all[corners[i + 1]], all[corners[i + 2]]};
            area += std::abs(Outline::SignedArea(triangle));
            // The area alone could come out right with one triangle in the hole and a gap
            // elsewhere, so each triangle's middle is checked too.
            const Vector2 middle = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
            EXPECT_FALSE(Outline::Contains(holeOutline, middle)) << middle.x << " " << middle.y;
        }
        EXPECT_NEAR(area, band, 1e-4f);
    }
}

TEST(Outline, AnInsetMitresCornersAndShiftsAPointInLine) {
    // A corner moves by 0.5 along both axes, so (0, 0) becomes (0.5, 0.5). The point (2, 4) in the
    // middle of a straight side only moves inwards, to (2, 3.5).
    EXPECT_EQ(Outline::Inset(Points{{0, 0}, {0, 4}, {2, 4}, {4, 4}, {4, 0}}, 0.5f),
              (Points{{0.5f, 0.5f}, {0.5f, 3.5f}, {2, 3.5f}, {3.5f, 3.5f}, {3.5f, 0.5f}}));
}

}  // namespace
