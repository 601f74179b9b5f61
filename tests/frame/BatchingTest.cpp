/*
 * Checks how separate meshes are merged into batches that draw in their place. Part builds a small
 * triangle and gives it a batching type, which puts it into a batch at once; the merged mesh is
 * built later, in a frame or by Flush. Until then, and again after it leaves, a part draws itself.
 * The tests cover which parts share a batch, in what order they are merged, how many batches a
 * flush may build, and how a grid sorts parts into cells.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/FrameTest.h"
#include "frame/render/batching/tmBatchingManager.h"
#include "frame/render/batching/tmDynamicGridParentAssigner.h"

using namespace testing;

namespace {

class BatchingTest : public FrameTest {
protected:
    BatchingTest() {
        WriteResource("settings/tmSettings", "batching: true");
        // The part of the name up to the dot does not show up in batch names, which contain just
        // "ice".
        WriteResource("materials/ice", "name: vx2dInternal$.ice");
    }

    // Needs at least 3 vertices, because the triangle uses indices 0 to 2; further ones are filled
    // up with zeros. The type is set last, so that the part joins its batch with position, mesh
    // and root already in place.
    static tmBatchObject& Part(tmBatchingType type, Vector3 position = {}, int vertexCount = 3,
                               Transform* root = nullptr) {
        SceneObject& object = Spawn("{MeshRenderer: {material: ice, mesh: {triangles: [0, 1, 2]}}, tmBatchObject: {}}");
        object.GetTransform().SetPosition(position);
        auto& part = *object.GetComponent<tmBatchObject>();
        std::vector<Vector3> vertices{{0, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}};
        vertices.resize(vertexCount);
        part.GetMesh()->SetVertices(vertices);
        part.SetRoot(root);
        part.SetBatchingType(type);
        return part;
    }
    static bool DrawsItself(const tmBatchObject& part) { return part.GetComponent<MeshRenderer>()->IsEnabled(); }

    SceneObject& manager = Spawn("{name: Root, tmBatchingManager: {}}");
};

TEST_F(BatchingTest, PartsAreCombinedBackToFrontUntilTheyLeave) {
    // The part at z = 5 is added second but lies further back, so its vertices come first in the
    // merged mesh: 0 to 2 are its own, 3 to 5 those of the front part.
    auto &front = Part(tmBatchingType::Dynamic, {1, 0, -1}), &back = Part(tmBatchingType::Dynamic, {2, 0, 5});
    const auto batch = front.BatchInstance();
    EXPECT_EQ(batch->GetObject().Name(), "Batch_Root_ice_False");
    EXPECT_TRUE(DrawsItself(front));
    RunFrames();
    EXPECT_FALSE(DrawsItself(front) || DrawsItself(back));
    EXPECT_EQ(batch->GetMesh()->Vertices().at(0), Vector3(2, 0, 5));
    EXPECT_EQ(batch->GetMesh()->Vertices().at(3), Vector3(1, 0, -1));

    // The mesh is taken away before the part leaves, so leaving must work without it. The batch
    // shrinks from 6 vertices to 3.
    back.GetComponent<MeshRenderer>()->SetSharedMesh(nullptr);
    back.SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(DrawsItself(back));
    EXPECT_EQ(batch->GetMesh()->VertexCount(), 3);
}

TEST_F(BatchingTest, AnotherRootAnotherKindOrAFullBatchOpensANewOne) {
    const auto first = Part(tmBatchingType::Dynamic, {}, 65531).BatchInstance();
    EXPECT_NE(Part(tmBatchingType::Skinning).BatchInstance(), first);
    EXPECT_NE(Part(tmBatchingType::Dynamic, {}, 3, &Scene::Create("Other").GetTransform()).BatchInstance(), first);
    // 65531 + 4 = 65535 vertices are too many for the first batch, while 65531 + 3 = 65534 still
    // fit. The last part therefore returns to the first batch, though a newer one has been opened
    // since.
    EXPECT_NE(Part(tmBatchingType::Dynamic, {}, 4).BatchInstance(), first);
    EXPECT_EQ(Part(tmBatchingType::Dynamic).BatchInstance(), first);
}

TEST_F(BatchingTest, OnlyForcedPartsGetPastTheBudget) {
    std::vector<tmBatchObject*> parts;
    // Each part gets a root of its own and so a batch of its own. The type stays None until the
    // forced flag is set, since joining comes with the type.
    for (int i = 0; i < 3; ++i)
        parts.push_back(&Part(tmBatchingType::None, {}, 3, &Scene::Create("Root").GetTransform()));
    parts[2]->SetForcedBatching(true);
    for (tmBatchObject* part : parts) part->SetBatchingType(tmBatchingType::Dynamic);

    // A budget of 1 covers the first batch; the forced one is built on top of it, and the second
    // waits for the next flush.
    tmBatchingManager::Instance()->Flush(1);
    EXPECT_THAT((std::array{parts[0]->Batched(), parts[1]->Batched(), parts[2]->Batched()}),
                ElementsAre(true, false, true));
    tmBatchingManager::Instance()->Flush(1);
    EXPECT_TRUE(parts[1]->Batched());
}

TEST_F(BatchingTest, ASkinnedPartMovesWithoutARebuild) {
    Part(tmBatchingType::Skinning, {0.1f, 0, 0});
    tmBatchObject& moving = Part(tmBatchingType::Skinning, {0.25f, 0, 0});
    RunFrames();
    moving.GetTransform().SetPosition({-0.5f, 0.5f, 0});
    RunFrames();

    const MeshRenderer& renderer = moving.BatchInstance()->GetRenderer();
    DrawList list(Matrix(1));
    renderer.Draw(list);
    // Vertices 0 to 2 belong to the part that stayed and 3 to 5 to the one that moved, so only the
    // latter may differ. The bounds must follow as well: the smallest x is now -0.5.
    EXPECT_EQ(list.Vertices()[0].position, Vector2(0.1f, 0));
    EXPECT_EQ(list.Vertices()[3].position, Vector2(-0.5f, 0.5f));
    EXPECT_FLOAT_EQ(renderer.LocalBounds().Min().x, -0.5f);
}

TEST_F(BatchingTest, APartWithoutAMaterialOrAManagerDrawsItself) {
    Spawn("{name: Bare, MeshRenderer: {mesh: {}}, tmBatchObject: {batchingType: Dynamic}}");
    // In this message True means missing: the material is absent, the mesh is there.
    EXPECT_THAT(logged, Contains("invalid batch object : Bare  reason: instance:False, mesh:False, material:True"));
    DestroyImmediate(manager);
    EXPECT_FALSE(Part(tmBatchingType::Dynamic).BatchInstance());
}

TEST_F(BatchingTest, AGridThatIsNotSquareFindsEachPartsCell) {
    SceneObject& grid = Spawn(R"(
        tmDynamicGridParentAssigner: {extentsMarker: Span, gridRoot: Cells, xCols: 2, yCols: 3}
        children: {Span: {scale: [2, 1, 3]}, Cells: {children: {Old: {}}}})");
    // The span of 2 by 3 is centred on the origin and cut into cells of 1 by 1. The part falls
    // into column 0.5 + 1 = 1.5, so 1, and row 1 + 1.5 = 2.5, so 2. Its type is None, but
    // RebuildCells still gives it a batch.
    tmBatchObject& part = Part(tmBatchingType::None, {0.5f, 0, 1});
    part.GetTransform().SetParent(&grid.GetTransform());
    grid.GetComponent<tmDynamicGridParentAssigner>()->RebuildCells();
    EXPECT_EQ(part.BatchInstance()->GetTransform().Parent()->GetObject().Name(), "Batch_cell_1:2");

    std::vector<std::pair<Vector3, Vector3>> lines;
    grid.GetComponent<tmDynamicGridParentAssigner>()->DrawGrid([&](Vector3 a, Vector3 b) { lines.emplace_back(a, b); });
    // Two columns need 3 lines and three rows need 4. The column lines come first, at x = -1, 0
    // and 1, so index 1 is the middle one.
    ASSERT_EQ(lines.size(), 3 + 4);
    EXPECT_EQ(lines[1], std::pair(Vector3(0, 0, -1.5f), Vector3(0, 0, 1.5f)));
}

}  // namespace
