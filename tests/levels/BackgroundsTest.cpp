/*
 * Tests the scenery behind a stage, from the manager and its layers down to gradients, tiles,
 * clouds, props and decals. Most objects are spawned from short YAML texts with round numbers, so
 * that the expected places can be worked out by hand. Movement is driven either by direct update
 * calls with a given step or by running frames of the scene, depending on whether the part updates
 * itself.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "flight/camera/CameraController.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "frame/render/pools/PoolManager.h"
#include "levels/backgrounds/Background.h"
#include "levels/backgrounds/BackgroundBuildHelper.h"
#include "levels/backgrounds/BackgroundGradient.h"
#include "levels/backgrounds/BackgroundLayer.h"
#include "levels/backgrounds/BackgroundManager.h"
#include "levels/backgrounds/props/BackgroundDecal.h"
#include "levels/backgrounds/props/DecalSpawner.h"
#include "levels/backgrounds/tiles/Airplane.h"
#include "levels/backgrounds/tiles/BackgroundChunk.h"
#include "levels/backgrounds/tiles/BackgroundChunkParallax.h"
#include "levels/backgrounds/tiles/BackgroundTileLayer.h"
#include "levels/backgrounds/tiles/BackgroundTileWrapper.h"
#include "levels/backgrounds/tiles/Cloud.h"
#include "levels/backgrounds/tiles/CloudChunk.h"
#include "support/SceneTest.h"

using testing::ElementsAre;

namespace {

class BackgroundsTest : public SceneTest {
protected:
    static CameraController& SpawnCamera() {
        return *Instantiate(*Templates::Load("flight/camera_controller")).GetComponent<CameraController>();
    }
    // The place is relative to the direct parent, so a child that is merely carried along reads as
    // unmoved. A descendant of that name must exist.
    static Vector3 PlaceOf(const char* name, const SceneObject& root) {
        return root.FindDescendant(name)->GetTransform().LocalPosition();
    }
};

TEST_F(BackgroundsTest, LayersHangFromTheCameraAndGoWithTheirBackground) {
    Instantiate(*Templates::Load("managers/BackgroundManager"));
    BackgroundManager& manager = *BackgroundManager::Instance();
    CameraController& camera = SpawnCamera();
    // A type without a background of its own gives null instead of failing.
    EXPECT_EQ(manager.CreateBackground(BackgroundType::Walls, nullptr), nullptr);

    Background& background = *manager.CreateBackground(BackgroundType::Location_2, nullptr);
    background.InitBackground(camera, false, nullptr);
    EXPECT_EQ(camera.GameCamera().ClearColor(), background.CameraBackgroundColor());
    EXPECT_EQ(camera.BackgroundTransform().ChildCount(), 4);
    EXPECT_TRUE(
        camera.GetObject().GetComponentInChildren<BackgroundGradient>()->GetComponent<MeshRenderer>()->SharedMesh());

    const float horizon = PlaceOf("Horizon", camera.GetObject()).y;
    // A travel of 20 upwards lowers the horizon by 1, a twentieth of the way, which makes it look
    // far off.
    manager.UpdateBackgroundManager(0, {0, 20});
    EXPECT_NEAR(PlaceOf("Horizon", camera.GetObject()).y, horizon - 1, 1e-4);

    manager.DestroyBackgrounds();
    // The layers hang from the camera and not from the manager, so they have to be removed there
    // as well. The test grants some frames for that before it counts.
    RunFrames();
    EXPECT_EQ(camera.BackgroundTransform().ChildCount(), 0);
    EXPECT_EQ(manager.BackgroundByType(BackgroundType::Location_2), nullptr);
}

TEST_F(BackgroundsTest, ALayerMovesOnlyItsActiveDirectChildren) {
    SceneObject& layer = Spawn(R"(
        BackgroundLayer: {relativeSpeed: [0.5, 0.25]}
        children: {Shown: {children: {Below: {}}}, Hidden: {active: false}})");
    // With these speeds a step of (4, 2) gives 4 * 0.5 = 2 along x and -2 * 0.25 = -0.5 along y:
    // the child goes along sideways but against the vertical step.
    layer.GetComponent<BackgroundLayer>()->UpdateLayer({4, 2});

    EXPECT_EQ(PlaceOf("Shown", layer), Vector3(2, -0.5f, 0));
    // Below rides on Shown, so its own local place has to stay zero; moving it too would count the
    // step twice.
    EXPECT_EQ(PlaceOf("Below", layer), Vector3(0));
    EXPECT_EQ(PlaceOf("Hidden", layer), Vector3(0));
}

TEST_F(BackgroundsTest, ALayersTilesComeFromItsPoolAndGoBackOldestFirst) {
    SceneObject& object = Spawn(R"(
        BackgroundLayer: {backgroundTileTemplate: Tile, layerHeight: 8, heightBetweenTiles: 2}
        children: {Tile: {position: [3, 1]}})");
    auto& layer = *object.GetComponent<BackgroundLayer>();
    // Lists active children only, so a tile that has been switched off counts as gone even if it
    // still hangs from the layer.
    const auto heights = [&] {
        std::vector<float> found;
        for (const Transform* tile : object.GetTransform().Children()) {
            if (tile->GetObject().IsActiveSelf()) found.push_back(tile->LocalPosition().y);
        }
        return found;
    };

    layer.InitLayer(1, true);
    layer.IncreaseLayer(11);
    EXPECT_THAT(heights(), ElementsAre(-4, 14));
    EXPECT_EQ(layer.LayerLeftBorder(), -2);
    EXPECT_EQ(layer.FirstTileLeftBorder(), -7);
    // The tile at -4 was made first, so it is the one that goes and 14 stays.
    layer.DeleteTile();
    EXPECT_THAT(heights(), ElementsAre(14));
    // The remaining tile returns to 1, the height that the template was given, and not to the
    // height where the first tile had been.
    layer.ResetTilesYPosition();
    EXPECT_THAT(heights(), ElementsAre(1));
    layer.DeleteTiles();
    EXPECT_THAT(heights(), ElementsAre());

    // Equal heights to those of the first fill show that emptying the layer also forgets how far
    // it had grown.
    layer.CreateTiles(2);
    EXPECT_THAT(heights(), ElementsAre(-4, 14)) << "an emptied layer fills again";
}

TEST_F(BackgroundsTest, APropPlaysItsEffectAtOnceOrAfterEachInterval) {
    Instantiate(*Templates::Load("managers/ParticleSystemManager"));
    const SceneObject& once = Spawn("BackgroundObject: {effectTransform: ., effectName: FX_Bat_Strike}");
    const SceneObject& repeating = Instantiate(
        Define("DeathStarBackgroundObject: {effectTransform: ., effectName: FX_Bat_Strike, shootingInterval: 3}",
               "repeating"));
    const auto isPlaying = [](const SceneObject& prop) {
        return prop.GetComponentInChildren<ParticleSystemHandler>() != nullptr;
    };
    // The looks fall at about 0.1, 3.1 and 6.1 seconds. The single effect has to be over by the
    // second look, while the repeating prop, with its interval of 3, is silent at the first and
    // playing at both others.
    for (int interval = 0; interval < 3; ++interval) {
        RunSeconds(0.1f);
        EXPECT_EQ(isPlaying(once), interval == 0) << interval;
        EXPECT_EQ(isPlaying(repeating), interval > 0) << interval;
        RunSeconds(2.9f);
    }
}

TEST_F(BackgroundsTest, TheGradientHasSixRowsAndBlendsItsColoursByDistance) {
    SceneObject& sky = Spawn(R"(
        MeshRenderer: {}
        BackgroundGradient:
          meshFilter: .
          distanceGradients:
            - {distance: 0, colors: {topColor: [1, 0, 0, 1]}}
            - {distance: 0, colors: {topColor: [0, 0, 0, 1]}}
            - {distance: 100, colors: {topColor: [0.5, 0, 0, 1]}})");
    auto& gradient = *sky.GetComponent<BackgroundGradient>();
    gradient.CreateMesh({0, 0, 6, 10});
    // The reference is taken once and read again after each SetDistance below, so the colours must
    // be rewritten in this same mesh.
    const Mesh& mesh = *sky.GetComponent<MeshRenderer>()->SharedMesh();

    std::vector<float> rows;
    // Each row has a left and a right vertex, so every second vertex gives one height per row.
    for (std::size_t i = 0; i < mesh.Vertices().size(); i += 2) rows.push_back(mesh.Vertices()[i].y);
    EXPECT_THAT(rows, ElementsAre(-10, -5, -2.5f, 2.5f, 5, 10));
    // Six rows enclose five bands of two triangles each: 5 * 2 * 3 = 30 indices.
    EXPECT_EQ(mesh.triangles.size(), 30u) << "each band is painted once";

    // Two entries at distance 0 make a hard change there: before it red is 1, just after it 0. At
    // 25 the blend towards the last entry is a quarter of 0.5, so 0.125, and beyond 100 the last
    // colour stays.
    for (const auto& [distance, red] : {std::pair(-3.0f, 1.0f), {25, 0.125f}, {500, 0.5f}}) {
        gradient.SetDistance(distance);
        // Vertex 11 is the last of twelve and lies in the top row, so it shows topColor unblended.
        EXPECT_FLOAT_EQ(mesh.colors.at(11).r, red) << distance;
    }
}

TEST_F(BackgroundsTest, AGradientThatWakesWithoutACameraIsBuiltWhenItStarts) {
    SceneObject& sky = Spawn("{MeshRenderer: {}, BackgroundGradient: {meshFilter: .}}");
    // The sky has already woken without a camera above it and gets one only now, before its first
    // frame, so the later start is what has to build the mesh.
    sky.GetTransform().SetParent(&SpawnCamera().BackgroundTransform());
    RunFrames();
    EXPECT_NEAR(sky.GetComponent<MeshRenderer>()->LocalBounds().size.x, 26, 0.01);
}

TEST_F(BackgroundsTest, ThePreviewScrollsCopiesAndLeavesTheLayersAlone) {
    SceneObject& root = Spawn(R"(
        BackgroundBuildHelper: {cachedCamera: Eye}
        children:
          Eye: {Camera: {}}
          Layer: {BackgroundLayer: {relativeSpeed: [0, 0.5]}, children: {Hill: {}}})");
    auto& preview = *root.GetComponent<BackgroundBuildHelper>();
    SceneObject& source = *root.FindDescendant("Layer");

    preview.SetIsRunning(true);
    Transform& eye = preview.CachedCamera()->GetTransform();
    // The eye rises by 4 and the layer's vertical speed is 0.5, so the copied hill sinks by 2. The
    // camera is moved by a step because the preview follows changes of its position.
    eye.SetPosition(eye.Position() + Vector3(0, 4, 0));
    RunFrames(2);
    EXPECT_EQ(PlaceOf("Hill", preview.Layers().at(0)->GetObject()).y, -2);
    // The source is hidden while its copy scrolls; otherwise both would be drawn.
    EXPECT_FALSE(source.IsActiveSelf());

    preview.SetIsRunning(false);
    // No frame runs after the preview is switched off, so the copies have to be gone at once, with
    // the source's hill still at 0.
    EXPECT_EQ(Scene::FindAll<BackgroundLayer>().size(), 1u);
    EXPECT_EQ(PlaceOf("Hill", source).y, 0);
}

TEST_F(BackgroundsTest, PropsTurnPulseAndSwayWithoutCreeping) {
    const Transform& prop = Spawn(R"(
        RotatingBackgroundObject: {isNeedRotate: true, rotateAxis: AxisZ, rotateSpeed: 90}
        ScalingBackgroundObject: {isNeedScale: true, scaleDuration: 2}
        MovingBackgroundObject: {isNeedMoving: true, movingDuration: 1})")
                                .GetTransform();

    // One second is a quarter turn at 90 degrees a second, and brings the scale to 0.8 and the
    // sideways place to 0.5.
    RunSeconds(1);
    EXPECT_NEAR(prop.EulerAngles().z, 90, 2);
    EXPECT_NEAR(prop.LocalScale().x, 0.8f, 0.01f);
    EXPECT_NEAR(prop.Position().x, 0.5f, 0.02f);

    // After five minutes small errors of each swing would have added up. The extremes over 130
    // frames are compared, because the exact phase at a given frame matters less than still
    // returning to scale 1 and place 0.
    RunSeconds(300);
    float largest = 0;
    float leftmost = 1;
    for (int frame = 0; frame < 130; ++frame) {
        RunFrames();
        largest = std::max(largest, prop.LocalScale().x);
        leftmost = std::min(leftmost, prop.Position().x);
    }
    EXPECT_NEAR(largest, 1, 0.01f);
    EXPECT_NEAR(leftmost, 0, 0.01f);
}

TEST_F(BackgroundsTest, ADecalFadesOnRealTimeAndIsUsedAgain) {
    Instantiate(*Templates::Load("managers/DecalSpawner"));
    DecalSpawner& spawner = *DecalSpawner::Instance();
    // Game time stands still from here, so only a decal that counts real time can fade at all.
    Time::SetScale(0);

    const BackgroundDecal* first = nullptr;
    for (int life = 0; life < 2; ++life) {
        const BackgroundDecal& decal = spawner.GetDecal();
        // The first round stores the address and the second compares with it, so the second decal
        // must be the very object that was returned after the first faded.
        EXPECT_EQ(&decal, first = first ? first : &decal);
        RunSeconds(5.2f);
        EXPECT_TRUE(decal.GetObject().IsActiveSelf());
        // The decal is still there after 5.2 seconds and must be gone by 5.7.
        RunSeconds(0.5f);
        EXPECT_FALSE(decal.GetObject().IsActiveSelf());
    }
}

TEST_F(BackgroundsTest, AChunkIsOutOfItsPoolOnlyWhileInView) {
    Define("BackgroundChunk: {chunkHeight: 10}", "chunk");
    auto& parallax = *Spawn(R"(
        BackgroundChunkParallax: {parallaxTransform: Holder, parallaxInfluence: 0.5, chunkTemplates: [/chunk]}
        children: {Holder: {}})")
                          .GetComponent<BackgroundChunkParallax>();
    parallax.ResetChunkParallax();

    // Half of the travel of 20 puts the chunk at height 10, while the 8 sideways has no effect.
    parallax.UpdateChunkParallax(0, {8, 20}, {0, 19, 13, 20});
    EXPECT_EQ(Scene::FindAll<BackgroundChunk>().at(0)->GetTransform().Position(), Vector3(0, 10, 0));
    // Nothing travels here; raising the view from 19 to 21 alone is enough to put the chunk back.
    parallax.UpdateChunkParallax(0, {0, 0}, {0, 21, 13, 20});
    EXPECT_TRUE(Scene::FindAll<BackgroundChunk>().empty());
}

TEST_F(BackgroundsTest, AStripUsesItsTilesInTurnAndForgetsTheOldest) {
    Define("BackgroundTile: {type: Stars, tileHeight: 10}", "tall");
    Define("BackgroundTile: {type: Empty, tileHeight: 4}", "short");
    SceneObject& strip = Spawn(
        "BackgroundTileSky: {layerTransform: ., tilesTemplates: [/tall, /short], heightBetweenTiles: 1, maxTilesCount: "
        "3}");
    auto& layer = *strip.GetComponent<BackgroundTileLayer>();
    layer.ResetLayer();
    layer.CreateNextTiles(1);
    RunFrames();

    std::vector<float> heights;
    for (const Transform* wrapper : strip.GetTransform().Children()) heights.push_back(wrapper->Position().y);
    // Each tile starts at the last one's start plus its height plus the gap of 1: tall at 1, short
    // at 12, tall at 17, short at 28. With at most three kept, the one at 1 is forgotten.
    EXPECT_THAT(heights, ElementsAre(12, 17, 28));

    // Only the last lies wholly within 33 of this view.
    layer.UpdateLayer(0, {0, 0}, SpawnCamera(), {0, 55, 13, 20});
    ASSERT_EQ(Scene::FindAll<BackgroundTile>().size(), 1u);
    EXPECT_EQ(Scene::FindAll<BackgroundTile>()[0]->GetType(), TileType::Empty);

    SceneObject& bare = Instantiate(Define("BackgroundTileLayer: {layerTransform: .}", "bare"));
    // A strip without templates has nothing to take in turn, and resetting it must simply create
    // nothing.
    bare.GetComponent<BackgroundTileLayer>()->ResetLayer();
    EXPECT_EQ(bare.GetTransform().ChildCount(), 0);
}

TEST_F(BackgroundsTest, ACloudTileLoopsItsCloudsAndFliesItsAirplaneOnce) {
    Define("{vx2dSprite: {sprite: bg1_cloud_a}, Cloud: {cloudSprite: ., moveDuration: [4, 4], pass: [-10, 10]}}",
           "cloud");
    Define("Airplane: {isFlip: true, moveDuration: [4, 4], pass: [-10, 10]}", "airplane");
    auto& tile = *Spawn(R"(
        CloudChunk:
          cloudTemplates: [/cloud]
          cloudsCount: 2
          airplaneTemplates: /airplane
          airplaneCreatePercent: 0
          distanceGradients: [{distance: 0, color: [0, 0, 0, 255]}, {distance: 100, color: [200, 0, 0, 255]}])")
                      .GetComponent<CloudChunk>();
    // A quarter of the way from 0 to 200 is 50.
    EXPECT_EQ(tile.GetCurrentColor(25)->r, 50);

    tile.Initialize(Scene::Create("Wrapper").GetTransform(), {0, 0});
    ASSERT_EQ(Scene::FindAll<Cloud>().size(), 2u);
    const Transform& cloud = Scene::FindAll<Cloud>()[0]->GetTransform();
    const float start = cloud.LocalPosition().x;
    // Eight seconds are two whole passes of 4 seconds, so a looping cloud is back where it began,
    // wherever that was.
    for (int step = 0; step < 8; ++step) tile.UpdateTile(1);
    EXPECT_NEAR(cloud.LocalPosition().x, start, 1e-3);
    const Transform& airplane = Scene::FindAll<Airplane>().at(0)->GetTransform();
    // The airplane exists although airplaneCreatePercent is 0. Being flipped, it is mirrored to
    // scale -1, and it is found at the left end of its pass.
    EXPECT_EQ(airplane.LocalPosition().x, -10);
    EXPECT_EQ(airplane.LocalScale().x, -1);

    tile.Shutdown();
    // No frame runs after Shutdown, so the clouds and the airplane must be gone within the call.
    EXPECT_TRUE(Scene::FindAll<FlyingObject>().empty());
}

}  // namespace
