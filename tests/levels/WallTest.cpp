/*
 * Builds a wall from the "obstacles/form" template with a fixed 4 by 4 outline and an optional
 * filling, then inspects the mesh that ends up on its "Rim" descendant. RimOf prepares the form
 * and hands back the mesh, and AreaOf measures it, so the tests can tell a rim that was cut from
 * one left whole. The texture check relies on input and result sharing one scale from position to
 * UV.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "levels/authoring/Outline.h"
#include "levels/building/BackgroundForm.h"
#include "support/SceneTest.h"

namespace {

using Points = std::vector<Vector2>;

/// As the editor lays a wall's textures: 20.48 units to a repeat.
constexpr float UvPerUnit = 0.048828125f;

std::vector<Vector3> Lifted(const Points& points) {
    std::vector<Vector3> lifted;
    for (const Vector2& point : points) lifted.emplace_back(point, 0);
    return lifted;
}

std::vector<Vector2> UvsOf(const Points& points) {
    std::vector<Vector2> uvs;
    for (const Vector2& point : points) uvs.push_back(point * UvPerUnit);
    return uvs;
}

class WallTest : public SceneTest {
protected:
    /// The rim's mesh of a wall built from the square 0 0 to 4 4, whose two triangles the file gives.
    static const Mesh& RimOf(const std::optional<Points>& inner) {
        const Points outer{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
        FormInfo form{
            .vertexes = Lifted(outer), .colliderVertexes = outer, .triangles = {0, 1, 2, 0, 2, 3}, .uvs = UvsOf(outer)};
        // Without a filling the inner fields stay empty. The triangle indices are fixed, so a
        // filling must have four points, in order around its edge.
        if (inner) {
            form.innerVertexes = Lifted(*inner);
            form.innerTriangles = {0, 1, 2, 0, 2, 3};
            form.innerUvs = UvsOf(*inner);
        }
        SceneObject& wall = Instantiate(*Templates::Load("obstacles/form"));
        wall.GetComponent<BackgroundForm>()->Initialize(BackgroundFormInfo{form, {}});
        return *wall.FindDescendant("Rim")->GetComponent<MeshRenderer>()->SharedMesh();
    }

    static float AreaOf(const Mesh& mesh) {
        float area = 0;
        // Adding 2 to the index, not subtracting it from the unsigned size, keeps an empty mesh
        // from wrapping around; its area is 0.
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return Vector2(mesh.Vertices()[mesh.triangles[i + k]]); };
            // Half the absolute cross product, so winding does not matter: corners 0 0, 4 0 and 4
            // 4 give 16 / 2 = 8. Overlapping triangles count twice and would show up as too large
            // an area.
            area += std::abs(Outline::Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }
};

// The filling hides the rest, so the rim draws only the band that shows, with its texture where it was.
TEST_F(WallTest, TheRimIsDrawnOnlyWhereTheFillingLeavesItInSight) {
    const Mesh& rim = RimOf(Points{{1, 1}, {3, 1}, {3, 3}, {1, 3}});
    // The outline's 16 less the filling's 2 by 2.
    EXPECT_FLOAT_EQ(AreaOf(rim), 12);
    ASSERT_EQ(rim.uv.size(), rim.Vertices().size());
    for (std::size_t i = 0; i < rim.uv.size(); ++i) {
        EXPECT_NEAR(glm::length(rim.uv[i] - Vector2(rim.Vertices()[i]) * UvPerUnit), 0, 1e-6f) << i;
    }
}

TEST_F(WallTest, ARimWithoutAFillingInsideItIsDrawnWhole) {
    // The second filling reaches x = 5, past the outline's edge at 4, so it does not lie inside
    // and nothing may be cut.
    for (const std::optional<Points>& inner :
         {std::optional<Points>(), std::optional(Points{{1, 1}, {5, 1}, {5, 3}, {1, 3}})}) {
        const Mesh& rim = RimOf(inner);
        EXPECT_EQ(rim.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
        EXPECT_FLOAT_EQ(AreaOf(rim), 16);
    }
}

}  // namespace
