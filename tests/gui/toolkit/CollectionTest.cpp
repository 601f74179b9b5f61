/*
 * Checks sprite collections built from YAML that each test writes itself. One test follows a
 * texture page from its creation through loading to its release, for every way a page can be
 * supplied. The other switches one sprite between definitions and probes the physics to see which
 * collider it has.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "frame/FrameTest.h"
#include "gui/toolkit/SpriteCollectionRecipe.h"
#include "gui/toolkit/vx2dSprite.h"

namespace {

class Collections : public FrameTest {
protected:
    /// The atlases are read first, from the game's own data: they are kept for the whole run.
    static void SetUpTestSuite() {
        // The data folder is found beside the test binary itself, so the working directory does
        // not matter.
        Resources::SetDataFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data");
        Atlas::All();
    }

    std::shared_ptr<vx2dSpriteCollectionData> Describe(const std::string& name, const std::string& yaml) {
        WriteResource("collections/" + name, yaml);
        return Resources::Load<vx2dSpriteCollectionData>(name);
    }
};

TEST_F(Collections, PagesAreDecodedOrStreamedAndFreedByAReset) {
    WritePicture("Resources/ice.png");
    WritePicture("StreamingAssets/ice.png");
    // The page under test is the second one, index 1. Where far.png has no file, the width comes
    // from the second entry of widthTextures, which is 6; "unsized" lists only one entry, so its
    // page falls back to a width of 4.
    const struct {
        std::string name, pages;
        int width;
    } cases[] = {
        {"decoded", "pngTextures: [ice, ice]", 8},
        {"streamed", "streamingTextures: [ice.png, ice.png]", 8},
        {"async", "streamingTextures: [ice.png, ice.png], textureLoadAsync: true", 8},
        {"absent",
         "streamingTextures: [far.png, far.png], textureLoadAsync: true, widthTextures: [9, 6], heightTextures: [9, 6]",
         6},
        {"unsized",
         "streamingTextures: [far.png, far.png], textureLoadAsync: true, widthTextures: [6], heightTextures: [6]", 4},
    };
    for (const auto& [name, pages, width] : cases) {
        SCOPED_TRACE(name);
        const auto collection = Describe(name, "{" + pages + R"(, materialPngTextureId: [1], textureFilterMode: Point,
            spriteDefinitions: [{name: floe, region: [0, 0, 2, 2]}]})");
        // A weak pointer keeps the test from holding the page alive, which would hide whether the
        // reset frees it.
        const std::weak_ptr page = collection->GetSpriteDefinition("floe")->material->texture;
        EXPECT_EQ(page.lock()->name, "vx2dInternal$.PNG_" + name + "_1");
        EXPECT_EQ(page.lock()->GetSampling().filter, FilterMode::Point);
        // Gives an asynchronous load the frames it needs before the width is read.
        RunFrames();
        EXPECT_EQ(page.lock()->Width(), width);

        collection->ResetPlatformData();
        EXPECT_TRUE(page.expired());
        // The reset drops the textures but keeps the sprite definitions.
        EXPECT_EQ(collection->Count(), 1);
    }
}

TEST_F(Collections, ASpritesCollidersFollowItsPictureAndScale) {
    WritePicture("Resources/ice.png");
    const auto collection = Describe("solid", R"(
pngTextures: ice
spriteDefinitions: [[ramp, 0, [0, 0, 4, 4]], [button, 0, [0, 0, 4, 4]], [mist, 0, [0, 0, 4, 4]]]
colliders:
  ramp: {polygonCollider2D: [[[0, 0], [2, 0], [2, 2]]]}
  button: {physicsEngine: Physics3D, box: [0, 0, 2, 2]}
)");
    auto& sprite = *vx2dBaseSprite::AddComponent<vx2dSprite>(Scene::Create("Sprite"), *collection, "ramp");
    // Casts a ray along z from in front of the sprite, so it finds 3D box colliders, which the 2D
    // point query does not.
    const auto isTouchable = [] { return BoxCollider::Pick({-3, 1, -5}, 10) != nullptr; };
    EXPECT_TRUE(Physics::OverlapPoint({1.5f, 0.5f}));
    // Mirrors the ramp and doubles its width, so its corners become (0, 0), (-4, 0) and (-4, 2).
    // The slope is 1.5 high at x = -3, which puts (-3, 1) inside, while everything right of zero
    // is now empty.
    sprite.SetScale({-2, 1, 1});
    EXPECT_FALSE(Physics::OverlapPoint({1.5f, 0.5f}));
    EXPECT_TRUE(Physics::OverlapPoint({-3, 1}));

    sprite.SetSprite(*collection, "button");
    EXPECT_FALSE(Physics::OverlapPoint({-3, 1}));
    EXPECT_TRUE(isTouchable());
    // This definition has no collider, so the one left by "button" must go.
    sprite.SetSprite(*collection, "mist");
    EXPECT_FALSE(isTouchable());
}

}  // namespace
