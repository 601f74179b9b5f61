/*
 * Checks what a FramePlan draws, and in which order, without drawing to a screen. A triangle
 * template carries an id in its texture offset, which reaches the uv of the planned vertices;
 * Drawn reads the ids back, and Extent turns the vertices into world bounds. Tests change the
 * scene and plan it anew through FramePlan::OfScene. Later ones use the same camera for
 * coordinates, skinning and trails.
 */
#include "engine/render/Camera.h"
#include "engine/render/FramePlan.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The camera sees 9 by 16 units around the origin, and z from -5 to 5.
class FramePlanTest : public SceneTest {
protected:
    FramePlanTest() {
        // The mesh has no texture coordinates, so uv.x comes from the offset alone and equals the
        // id.
        Define(R"(
            params: {id: 1, shader: Straight}
            MeshRenderer:
              mesh: {vertices: [[0, 0], [1, 0], [0, 1]], triangles: [0, 1, 2]}
              material: {shader: $shader, textureOffset: [$id, 0]})",
               "shape");
    }

    /// The ids of the shapes, in the order in which they reach the screen.
    static std::vector<float> Drawn() {
        std::vector<float> ids;
        for (const FramePlan::Pass& pass : FramePlan::OfScene().passes) {
            for (const DrawCall& call : pass.list.Calls()) {
                // Three indices make a triangle, and a shape is one triangle, so it adds one id.
                for (std::size_t i = 0; i < call.indices.size(); i += 3)
                    ids.push_back(pass.list.Vertices()[call.indices[i]].uv.x);
            }
        }
        return ids;
    }

    /// Around all that is drawn, in the world.
    Bounds Extent() const {
        const FramePlan plan = FramePlan::OfScene();
        std::vector<Vector3> corners;
        // Positions run from -1 to 1 across the screen, so half the view's size takes them back to
        // the world. This holds for the first pass, and while the camera stays at the origin.
        for (const ScreenVertex& vertex : plan.passes[0].list.Vertices())
            corners.emplace_back(vertex.position * Vector2(4.5f, 8), 0);
        Mesh mesh;
        mesh.SetVertices(corners);
        return mesh.GetBounds();
    }

    Camera& camera = *Spawn("Camera: {orthographicSize: 8, nearPlane: -5, farPlane: 5, cullingMask: Default}")
                          .GetComponent<Camera>();
};

TEST_F(FramePlanTest, OrdersByCameraLayerOrderDistanceAndAge) {
    // Each shape would be out of place if a weaker rule won. A has order 99 but the Background
    // layer; B is farther away than C and D; E is farther still but has a higher order; F has
    // order -9 but a later layer; G is in the Background, yet belongs to a later camera.
    Spawn(R"(children:
      Gui: {Camera: {depth: 1, cullingMask: UI}}
      G: {extends: shape, with: {id: 7}, layer: UI, MeshRenderer: {sortingLayer: Background}}
      F: {extends: shape, with: {id: 6}, position: [0, 0, 4], MeshRenderer: {sortingLayer: Character, sortingOrder: -9}}
      E: {extends: shape, with: {id: 5}, position: [0, 0, 4], MeshRenderer: {sortingOrder: 1}}
      C: {extends: shape, with: {id: 3}}
      D: {extends: shape, with: {id: 4}}
      B: {extends: shape, with: {id: 2}, position: [0, 0, 1]}
      A: {extends: shape, with: {id: 1}, MeshRenderer: {sortingLayer: Background, sortingOrder: 99}})");
    SceneObject& older = *Scene::Find("C");
    // Going inactive and back must not make C count as younger than D, which ties with it in all
    // else.
    older.SetActive(false);
    older.SetActive(true);
    EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3, 4, 5, 6, 7));

    Camera& gui = *Scene::Find("Gui")->GetComponent<Camera>();
    gui.SetClearColor(Color::Black());
    EXPECT_THAT(Drawn(), ElementsAre(7)) << "what a later camera clears away is not drawn at all";
    Spawn("Camera: {depth: 2, orthographicSize: 8, nearPlane: -5, farPlane: 5, cullingMask: Default}");
    EXPECT_THAT(Drawn(), ElementsAre(7, 1, 2, 3, 4, 5, 6)) << "a camera after the one that clears";
    // The Gui camera now clears just half the screen, so what the first camera draws is needed
    // again.
    gui.SetViewport({0, 0, 1, 0.5f});
    EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6)) << "clearing part of the screen";
}

TEST_F(FramePlanTest, LeavesOutWhatCannotBeSeen) {
    // The view ends at x 4.5 and y 8, and a shape reaches 1 unit from its position. At x 4.6 it is
    // outside, but at x 5 a mirrored one spans 4 to 5 and is seen. The ClipRect begins at 2,
    // beyond the shape, and matters only while enabled.
    const std::pair<std::string, bool> cases[] = {
        {"position: [4.4, 7.9]", true},
        {"position: [4.6, 0]", false},
        {"position: [5, 0]\nscale: [-1, 1, 1]", true},
        {"position: [0, 8.5]\nrotation: 180", true},
        {"position: [0, 0, 6]", false},
        {"position: [0, 0, -6]", false},
        {"scale: 0", false},
        {"layer: UI", false},
        {"active: false", false},
        {"MeshRenderer: {enabled: false}", false},
        {"MeshRenderer: {material: {color: '#ffffff00'}}", false},
        {"ClipRect: {area: [2, 2, 1, 1]}", false},
        {"ClipRect: {area: [2, 2, 1, 1], enabled: false}", true},
    };
    for (const auto& [yaml, isSeen] : cases) {
        SceneObject& shape = Instantiate(Define("extends: shape\n" + yaml, yaml));
        EXPECT_EQ(!Drawn().empty(), isSeen) << yaml;
        // Otherwise a visible shape would still be counted in the next case.
        Destroy(shape);
    }
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(FramePlanTest, LeavesOutWhatLiesBehindAnOpaqueBackdrop) {
    Spawn("extends: shape");
    Define(R"(
        MeshRenderer:
          sortingOrder: 1
          mesh: {vertices: [[-5, -9], [5, -9], [-5, 9], [5, 9]], triangles: [0, 1, 2, 2, 1, 3]}
          material: {shader: Opaque})",
           "backdrop");
    // A backdrop hides things when it is opaque, drawn later and covers the whole view. Moved by 1
    // it still covers the shape, but leaves a strip from x -4.5 to -4 open, and so hides nothing.
    // The one under the UI camera shows that a later pass can hide an earlier one.
    const std::pair<std::string, bool> cases[] = {
        {"name: Backdrop", true},
        {"layer: UI\nCamera: {depth: 1, orthographicSize: 8, cullingMask: UI}", true},
        {"position: [1, 0]", false},
        {"rotation: 20", false},
        {"ClipRect: {area: [0, 0, 9, 9]}", false},
        {"MeshRenderer: {sortingOrder: -1}", false},
        {"MeshRenderer: {material: {shader: Straight}}", false},
        {"MeshRenderer: {mesh: {triangles: [0, 1, 2]}}", false},
    };
    for (const auto& [yaml, hides] : cases) {
        SceneObject& backdrop = Instantiate(Define("extends: backdrop\n" + yaml, yaml));
        EXPECT_EQ(std::ranges::count(Drawn(), 1) == 0, hides) << yaml;
        Destroy(backdrop);
    }
}

TEST_F(FramePlanTest, MergesCallsOnlyWhereThePictureStaysTheSame) {
    Spawn(R"(children:
      A: {extends: shape, with: {id: 1, shader: Opaque}}
      B: {extends: shape, with: {id: 2}}
      C: {extends: shape, with: {id: 3, shader: Opaque}, position: [2, 0]}
      D: {extends: shape, with: {id: 4, shader: Additive}, position: [2, 0]})");
    // C does not overlap B, so it may move ahead and join A. B and D then share the second call,
    // although one blends and the other adds.
    EXPECT_THAT(Drawn(), ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(FramePlan::OfScene().DrawCalls(), 2);

    for (const char* name : {"C", "D"}) Scene::Find(name)->GetTransform().SetPosition({0.5f, 0, 0});
    // Now all four overlap, so the order must hold, and C between B and D keeps those two apart.
    EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(FramePlan::OfScene().DrawCalls(), 4);
    // Four triangles of area 0.5 on a view of 9 by 16.
    EXPECT_NEAR(FramePlan::OfScene().Overdraw(), 4 * 0.5f / (9 * 16), 1e-5f);
}

TEST_F(FramePlanTest, ABrokenMeshCostsOnlyItself) {
    // Index 3 lies past the three vertices. A is left out with a fault, and B is drawn as usual.
    Spawn(
        "children: {A: {extends: shape, MeshRenderer: {mesh: {triangles: [0, 1, 3]}}}, B: {extends: shape, with: {id: "
        "2}}}");
    EXPECT_THAT(Drawn(), ElementsAre(2));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("vertex")));
}

TEST_F(FramePlanTest, ScreenAndWorldConvertBothWays) {
    camera.GetTransform().SetPosition({100, 50, -10});
    camera.GetTransform().SetLocalScale(Vector3(3));
    // The bottom right corner is 4.5 right of the camera and 8 below it. The scale of 3 must not
    // widen the view.
    EXPECT_LT(glm::distance(camera.ScreenToWorld({1080, 0}, 10), Vector3(104.5f, 42, 0)), 1e-3f);

    camera.SetViewport({0, 0.5f, 1, 0.5f});
    camera.GetTransform().SetEulerAngles({0, 0, 90});
    // After the quarter turn, up on the screen is towards negative x, so a point 8 to the left is
    // at the top: y 1920, halfway across.
    const Vector3 screen = camera.WorldToScreen({92, 50, 0});
    EXPECT_LT(glm::distance(screen, Vector3(540, 1920, 10)), 0.1f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen, screen.z), Vector3(92, 50, 0)), 1e-3f);
}

TEST_F(FramePlanTest, CombinedPartsFollowTheirBones) {
    const auto part = Spawn("{extends: shape, active: false}").GetComponent<MeshRenderer>()->SharedMesh();
    // Copied, because recolouring the shared mesh would change the first part as well.
    const auto red = part->Copy();
    red->colors.assign(3, Color{1, 0, 0, 1});
    const auto mesh = std::make_shared<Mesh>();
    mesh->Combine(std::array<Mesh::Part, 2>{{{part}, {red, glm::translate(Matrix(1), {2, 0, 0})}}});
    // The second part's indices are moved up by the three vertices before it.
    EXPECT_THAT(mesh->triangles, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(mesh->Corners()[2].color, Color::White());
    EXPECT_EQ(mesh->Corners()[3].color, red->colors[0]);

    // The first three vertices get no bone and stay in place; the others follow bone 0 in full.
    mesh->boneWeights.resize(3);
    mesh->boneWeights.resize(6, {{0}, {1}});
    mesh->bindPoses = {glm::translate(Matrix(1), {-2, 0, 0})};
    Transform& bone = Scene::Create("Bone").GetTransform();
    auto& skin = *Spawn("SkinnedMeshRenderer: {material: {}}").GetComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    skin.SetBones({&bone});
    bone.SetPosition({1, 4, 0});
    // The bind pose takes the red part from x 2 back to 0, and the bone then moves it by (1, 4),
    // so its far corner is at (2, 5).
    EXPECT_LT(glm::distance(Extent().Max(), Vector3(2, 5, 0)), 1e-4f);

    DestroyImmediate(bone.GetObject());
    // With its bone gone, the part is drawn where the mesh has it, from x 2 to 3.
    EXPECT_LT(glm::distance(Extent().Max(), Vector3(3, 1, 0)), 1e-4f);
}

TEST_F(FramePlanTest, ATrailCoversItsTimeAndThenRunsOut) {
    SceneObject& comet =
        Spawn("TrailRenderer: {time: 0.5, minVertexDistance: 0.7, startWidth: 2, endWidth: 2, material: {}}");
    for (int frame = 0; frame <= 60; ++frame) {
        comet.GetTransform().SetPosition({0, static_cast<float>(frame) / 10, 0});
        RunFrames();
    }
    // At 6 units per second, half a second of trail is 3 units long, from y 3 to 6. Points 0.7
    // apart do not fall on that end, so the tail has to be cut between two of them.
    EXPECT_LT(glm::distance(Extent().Min(), Vector3(-1, 3, 0)), 0.01f);
    EXPECT_LT(glm::distance(Extent().Max(), Vector3(1, 6, 0)), 0.01f);

    Time::SetScale(0);
    RunSeconds(1);
    // The trail ages by scaled time, so it keeps its length while time stands still.
    EXPECT_THAT(Extent().size.y, FloatNear(3, 0.01f));
    Time::SetScale(1);
    RunSeconds(0.6f);
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(FramePlanTest, AnOwnMaterialLeavesOtherCopiesAlone) {
    const SceneObject& original = Define("extends: shape");
    Renderer& first = *Instantiate(original).GetComponent<Renderer>();
    Instantiate(original);
    // Gives this renderer a material of its own; the second copy still draws with id 1.
    first.OwnMaterial().textureOffset.x = 9;
    EXPECT_THAT(Drawn(), ElementsAre(9, 1));
}

}  // namespace
