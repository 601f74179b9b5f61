/*
 * Checks how renderers get their material and texture from atlas collections, and how long an
 * atlas stays loaded. A renderer names a collection and a texture; the manager picks a platform
 * variant, hands out a shared material and remaps the coordinates into the atlas. Users of an
 * atlas are tracked, so the texture leaves the material after the last one and returns with the
 * next. Most tests spawn the manager before the renderers and run a frame before they look at the
 * results.
 */
#include "frame/FrameTest.h"
#include "frame/render/atlases/tmSettings.h"
#include "frame/render/atlases/tmTextureRender.h"
#include "frame/render/atlases/tmUtility.h"
#include "frame/render/batching/tmBatchingManager.h"

using namespace testing;

namespace {

/// One collection, "abc", which exists in HD and quad HD but not in the full HD that is asked for.
class AtlasesTest : public FrameTest {
protected:
    AtlasesTest() {
        WriteResource("settings/tmSettings", "rebuildMesh: true");
        WriteResource("materials/rock", "name: rock");
        // The two pictures differ in size, so the width of a loaded texture tells which variant
        // was chosen.
        for (const auto& [postfix, size] : {std::pair("@hd", 8), std::pair("@qhd", 16)}) {
            WritePicture(fmt::format("Resources/atlas{}.png", postfix), size);
            WriteResource(fmt::format("tmResources/tmabc{}", postfix), fmt::format(R"(
                collection:
                  name: cave
                  assetPath: atlas{}
                  textureDefenitions: [{{textureName: moss, textureGuid: m, uv: [0.5, 0, 0.25, 0.5], offset: [0, 0.25, 0.25, 0]}}])",
                                                                                   postfix));
        }
    }

    // The component is a parameter so that mesh and particle renderers can be built from the same
    // data.
    static SceneObject& SpawnRock(std::string_view component = "tmTextureRender") {
        return Spawn(fmt::format("{}: {{material: rock, mainTex: [abc, m], mesh: {{vertices: [0, 1], uv: [0, 1]}}}}",
                                 component));
    }
    static MeshRenderer& RendererOf(const SceneObject& object) { return *object.GetComponent<MeshRenderer>(); }
};

TEST_F(AtlasesTest, RenderersShareAMaterialAndPointIntoTheFallbackAtlas) {
    Spawn("tmManager: {}");
    SceneObject &rock = SpawnRock(), &other = SpawnRock();
    RunFrames();
    const auto material = RendererOf(rock).SharedMaterial();
    EXPECT_EQ(RendererOf(other).SharedMaterial(), material);
    EXPECT_EQ(material->name, "rock_cave");
    // A width of 8 means that the @hd variant stands in for the missing full HD one.
    EXPECT_EQ(material->texture->Width(), 8);
    // The texture takes half the atlas each way, starting at (0.5, 0.25). So 0 maps to (0.5,
    // 0.25), and 1 maps to (0.5 + 0.5, 0.25 + 0.5) = (1, 0.75).
    EXPECT_THAT(RendererOf(rock).SharedMesh()->uv, ElementsAre(Vector2(0.5f, 0.25f), Vector2(1, 0.75f)));

    // A name that the collection does not have is ignored and the old texture stays.
    rock.GetComponent<tmTextureRender>()->SetMainTextureName("unknown");
    EXPECT_EQ(rock.GetComponent<tmTextureRender>()->MainTextureName(), "moss");
}

TEST_F(AtlasesTest, TheAtlasGoesAFrameAfterItsLastUserAndComesBackWithTheNext) {
    Spawn("tmManager: {}");
    SceneObject& rock = SpawnRock();
    RunFrames();
    const auto material = RendererOf(rock).SharedMaterial();
    // A weak pointer watches the atlas without becoming a user that would keep it alive.
    const std::weak_ptr atlas = material->texture;
    // Off and on again within one frame must not cost a reload, which is why the atlas is not
    // dropped at once.
    rock.SetActive(false);
    rock.SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(atlas.expired());

    rock.SetActive(false);
    RunFrames();
    EXPECT_TRUE(atlas.expired());
    rock.SetActive(true);
    RunFrames();
    // The material object is the same as before; only its texture was taken away and put back.
    EXPECT_TRUE(material->texture);
}

TEST_F(AtlasesTest, ParticlesPickTheirTextureThroughTheMaterialAndKeepTheAtlas) {
    Spawn("tmManager: {}");
    SceneObject& sparks = SpawnRock("tmParticleSystemRender");
    RunFrames();
    const auto material = RendererOf(sparks).SharedMaterial();
    // Particles have no mesh whose coordinates could be changed, so the same mapping is written
    // into the material as offset and scale.
    EXPECT_EQ(material->textureOffset, Vector2(0.5f, 0.25f));
    EXPECT_EQ(material->textureScale, Vector2(0.5f));
    Destroy(sparks);
    RunFrames(3);
    // Unlike in the test before, the atlas outlives its last user here, even after three frames.
    EXPECT_TRUE(material->texture);
}

TEST_F(AtlasesTest, ABakedBatchKeepsTheAtlasOfItsParts) {
    Spawn("{tmManager: {}, tmBatchingManager: {}}");
    SceneObject &cave = Scene::Create("Cave"), &rock = SpawnRock();
    rock.GetTransform().SetParent(&cave.GetTransform());
    rock.AddComponent<tmBatchObject>().SetBatchingType(tmBatchingType::Static);
    tmBatchingManager::Instance()->StaticBatch(cave);
    // Five frames are more than an unused atlas lasts, so the texture checked at the end must be
    // held for the baked mesh.
    RunFrames(5);
    ASSERT_EQ(cave.GetTransform().ChildCount(), 1);
    const MeshRenderer& baked = RendererOf(cave.GetTransform().Child(0).GetObject());
    EXPECT_EQ(baked.SharedMesh()->name, "Cave_Cave_rock_cave_False");
    EXPECT_EQ(baked.SharedMesh()->VertexCount(), 2);
    EXPECT_TRUE(baked.SharedMaterial()->texture);
}

TEST_F(AtlasesTest, ThePreloadSkipsCollectionsThatLackThePlatform) {
    // "def" exists only in full HD and "abc" only in the other two, so exactly one preload is
    // logged. The switch is set before the manager is spawned.
    WriteResource("tmResources/tmdef@fhd", "collection: {name: sky, assetPath: atlas@hd}");
    tmSettings::Instance().isAtlasesPreloadEnabled = true;
    Spawn("tmManager: {}");
    RunFrames();
    EXPECT_EQ(TimesLogged("Texture preload for"), 1);
    EXPECT_TRUE(tmManager::Instance()->GetMainTexPlatformCollection("def")->GetAtlas());
    // The fallback differs by use: a lightmap takes @qhd, where the main texture took @hd.
    EXPECT_EQ(tmManager::Instance()->GetLightmapPlatformCollection("abc")->assetPath, "atlas@qhd");
    // Only the postfix of the file name is replaced; the one in the folder name stays.
    EXPECT_EQ(tmUtility::PathForPlatform("a@hd/b@hd.png", tmSettings::Instance().CurrentPlatform()), "a@hd/b@fhd.png");
}

}  // namespace
