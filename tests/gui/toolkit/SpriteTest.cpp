/*
 * Tests sprites from bare geometry up to the painted frame. The geometry tests need no scene: they
 * build triangles for a unit square picture and compare covered area, centre of mass and texture
 * coordinates. The scene tests spawn sprites and check how collections are retained and released,
 * how sprites fit a layout cell, that copies are independent, and in which order sprites are
 * drawn.
 */
#include "engine/render/FramePlan.h"
#include "gui/toolkit/ToolkitTest.h"
#include "gui/toolkit/vx2dProgressBar.h"
#include "gui/toolkit/vx2dSlicedSprite.h"
#include "gui/toolkit/vx2dSpriteFromTexture.h"

namespace {

using Sprites = ToolkitTest;

// Texture coordinates run from 0 to 1 over 100 units, so a position on this sprite is a hundred
// times its texture coordinate.
const Sprite Square{.untrimmed = {0, 0, 100, 100}, .area = {0, 0, 100, 100}, .uv = {0, 0, 1, 1}};

/// The covered area, and its centre of mass.
std::pair<float, Vector2> Coverage(const SpriteGeometry& geometry) {
    float total = 0;
    Vector2 moment;
    for (std::size_t i = 0; i < geometry.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return geometry.positions.at(geometry.triangles[i + k]); };
        // Half the absolute determinant of two edges is the triangle's area whichever way it
        // winds. Overlapping triangles add up, so a part covered twice shows as too large a total.
        const float area = std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
        total += area;
        moment += area * (corner(0) + corner(1) + corner(2)) / 3.0f;
    }
    // Geometry without area has no centre, so the zero moment is returned instead of dividing by
    // zero.
    return {total, total > 0 ? moment / total : moment};
}

TEST(SpriteGeometry, FillsCoverTheRightPart) {
    using enum FillDirection;
    // Horizontal at 0.3 covers x from 0 to 30, an area of 3000 centred on 15; inverted, it covers
    // 70 to 100. Vertical fills from y = 100 down, so 0.2 is centred on 90. Radial90 at one half
    // is the triangle (0, 0), (0, 100), (100, 100), whose centre is a third and two thirds along.
    // An amount as small as 0.0005 draws nothing.
    const struct {
        FillDirection direction;
        float amount;
        bool invert;
        float area, x, y;
    } cases[] = {
        {Horizontal, 0.3f, false, 3000, 15, 50},
        {Horizontal, 0.3f, true, 3000, 85, 50},
        {Vertical, 0.2f, false, 2000, 50, 90},
        {Radial360, 0.25f, false, 2500, 75, 75},
        {Radial360, 0.25f, true, 2500, 25, 75},
        {Radial360, 1, false, 10000, 50, 50},
        {Radial360, 0.0005f, false, 0, 0, 0},
        {Radial180, 0.5f, false, 5000, 25, 50},
        {Radial90, 0.5f, false, 5000, 33.333f, 66.667f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const SpriteGeometry geometry = SpriteGeometry::Filled(Square, each.direction, each.amount, each.invert);
        EXPECT_NEAR(Coverage(geometry).first, each.area, 0.1);
        EXPECT_THAT(Coverage(geometry).second, IsAt(each.x, each.y));
        // A fill must cut the picture and not squeeze it, so each vertex still shows the point of
        // the texture it lies on.
        for (std::size_t i = 0; i < geometry.uvs.size(); ++i) {
            EXPECT_THAT(geometry.uvs[i] * 100.0f, IsAt(geometry.positions[i].x, geometry.positions[i].y));
        }
    }
}

TEST(SpriteGeometry, SlicesAndTilesCoverTheirAreaExactlyOnce) {
    const vx2dSliceBorders borders{0.1f, 0.2f, 0.3f, 0.4f};
    const SpriteGeometry wide = SpriteGeometry::Sliced(Square, {0, 0, 300, 200}, borders, false);
    EXPECT_NEAR(Coverage(wide).first, 300 * 200, 0.1);
    // The target is three times as wide as the picture, but the border of 0.3 is still 30 units
    // and not 90.
    EXPECT_THAT(wide.positions[3], IsAt(30, 20)) << "the corner keeps its size";
    EXPECT_THAT(wide.uvs[3], IsAt(0.3f, 0.2f));

    // With the last argument true, the middle is left out: 300 less borders of 30 and 40 is 230,
    // and 200 less 20 and 10 is 170.
    EXPECT_NEAR(Coverage(SpriteGeometry::Sliced(Square, {0, 0, 300, 200}, borders, true)).first, 60000 - 230 * 170,
                0.1);
    // The borders alone would need 70 by 30, more than this target has, and must still cover it
    // without overlapping.
    EXPECT_NEAR(Coverage(SpriteGeometry::Sliced(Square, {0, 0, 35, 10}, borders, false)).first, 350, 0.1);
    EXPECT_NEAR(Coverage(SpriteGeometry::Sliced(Square, {0, 0, 300, 200}, {}, false)).first, 60000, 0.1);

    const SpriteGeometry tiled = SpriteGeometry::Tiled(Square, {0, 0, 250, 120});
    EXPECT_NEAR(Coverage(tiled).first, 250 * 120, 0.1);
    // The area holds 2.5 by 1.2 tiles, so the last tile is cut off at 0.5 and 0.2 of the picture.
    EXPECT_THAT(tiled.uvs.back(), IsAt(0.5f, 0.2f));
}

TEST_F(Sprites, SwitchingMovesTheRetainAndAnUnknownNameChangesNothing) {
    auto& sprite = Make<vx2dSprite>("vx2dSprite: {sprite: icon_coin}");
    const auto ui = sprite.Collection();
    EXPECT_EQ(ui->RetainCount(), 1);

    EXPECT_TRUE(sprite.SetSprite("world_coin"));
    EXPECT_FALSE(sprite.SetSprite("no_such_sprite"));
    const auto world = sprite.Collection();
    EXPECT_EQ(sprite.SharedMaterial(), Sprite::Find("world_coin")->material);
    // The switch released the old collection and retained the new one once; the failed switch
    // after it altered neither count.
    EXPECT_EQ(std::pair(ui->RetainCount(), world->RetainCount()), std::pair(0, 1));

    // An id past the end is clamped to the last sprite of the collection.
    sprite.SetSprite(1'000'000);
    EXPECT_EQ(sprite.SpriteId(), world->Count() - 1);
    // Destroyed at once and not at the end of the frame, so the count can be read on the next
    // line.
    DestroyImmediate(sprite.GetObject());
    EXPECT_EQ(world->RetainCount(), 0);
}

TEST_F(Sprites, ASkeletonRetainsItsCollectionWhileItIsEnabled) {
    // Counts can be compared here because loading the name yields the same shared collection that
    // the skeleton uses.
    const auto cast = Resources::Load<vx2dSpriteCollectionData>("cast");
    SceneObject& bear = Spawn("SkeletonAnimation: {skeleton: bear}");
    EXPECT_EQ(cast->RetainCount(), 1);
    bear.SetActive(false);
    EXPECT_EQ(cast->RetainCount(), 0);
}

TEST_F(Sprites, AClearedTextureIsNoLongerDrawn) {
    auto& picture = Make<vx2dSpriteFromTexture>("vx2dSpriteFromTexture: {}");
    picture.Create(std::make_shared<Texture>(Image(4, 4)));
    EXPECT_EQ(FramePlan::OfScene().DrawCalls(), 1);
    picture.Clear();
    EXPECT_EQ(FramePlan::OfScene().DrawCalls(), 0);
    // Clear leaves the texture in the component's own field; a count of 1 shows that nothing else
    // still holds it.
    EXPECT_EQ(picture.texture.use_count(), 1);
}

TEST_F(Sprites, FillACellOrKeepToItsSide) {
    const SceneObject& root = Spawn(R"(
children:
  Plain: {position: [5, 5], vx2dSprite: {sprite: panel, scale: 3}}
  Sliced: {vx2dSlicedSprite: {sprite: panel, scale: 2}}
  Flat: {vx2dSlicedSprite: {sprite: panel, scale: 0}}
  Locked: {position: [5, 5], vx2dSlicedSprite: {sprite: panel, dimensions: [100, 40], isLayoutSizeLocked: true}}
)");
    for (auto* handler : root.GetComponentsInChildren<ILayoutCellHandler>()) {
        handler->RepositionForCell({.anchor = AnchorType::Top, .cellRect = {0, 0, 300, 200}});
    }
    // The sprite is stretched to the 300 by 200 cell and centred in it, so its offset of 5 is
    // gone.
    EXPECT_THAT(Part<vx2dSprite>(root, "Plain").WorldBounds().Max(), IsAt(150, 100));
    // Dimensions are counted before scaling: 150 by 100 at scale 2 fills the cell.
    EXPECT_THAT(Part<vx2dSlicedSprite>(root, "Sliced").Dimensions(), IsAt(150, 100));
    // At scale 0 no dimensions could fill the cell, and they come out as 50 by 50.
    EXPECT_THAT(Part<vx2dSlicedSprite>(root, "Flat").Dimensions(), IsAt(50, 50));
    // A locked sprite keeps its size and only moves to the anchored side: the cell's top at 100
    // less half its height of 40 is 80. Its x is left alone.
    EXPECT_THAT(Part<Transform>(root, "Locked").LocalPosition(), IsAt(5, 80));

    auto& sliver = vx2dSprite::CreateFromTexture<vx2dSprite>(std::make_shared<Texture>(Image(4, 4)), {0, 0, 0, 4}, {});
    sliver.SetScale(Vector3(2));
    sliver.RepositionForCell({.cellRect = {0, 0, 300, 200}});
    EXPECT_EQ(sliver.Scale(), Vector3(2)) << "a sprite without width cannot be stretched to any";
}

TEST_F(Sprites, ACopyHasAMeshOfItsOwn) {
    auto& original = Make<vx2dSprite>("vx2dSprite: {sprite: panel}");
    // The colour is written into the mesh's vertices, so a mesh shared with the copy would turn
    // the original black too.
    Instantiate(original).SetColor(Color::Black());
    EXPECT_THAT(original.SharedMesh()->colors, testing::Each(Color::White()));
}

// A parent is drawn before its children, and siblings follow their order in the text unless depth
// parts them: Lifted comes last because it is nearer. Inner's depth of -90 counts only below
// First, so it still precedes Second. The root's sorting order of 9 does not lift it above its
// children.
TEST_F(Sprites, ArePaintedLikeADocument) {
    // Each sprite's place in the expected order is its red.
    Spawn(R"(
vx2dSprite: {sprite: panel, color: [0, 0, 0, 1], sortingOrder: 9}
children:
  Lifted: {position: [0, 0, -1], vx2dSprite: {sprite: panel, color: [4, 0, 0, 1]}}
  First:
    vx2dSprite: {sprite: panel, color: [1, 0, 0, 1]}
    children:
      Inner: {position: [0, 0, -90], vx2dSprite: {sprite: panel, color: [2, 0, 0, 1]}}
  Second: {vx2dSprite: {sprite: panel, color: [3, 0, 0, 1]}}
)");
    const FramePlan plan = FramePlan::OfScene();
    std::vector<float> reds;
    for (const ScreenVertex& vertex : plan.passes.front().list.Vertices()) reds.push_back(vertex.tint.r);
    // Collapses the neighbouring vertices of one sprite into a single entry. Only adjacent repeats
    // are removed, so a sprite drawn in two separate places would still appear twice and fail the
    // check.
    reds.erase(std::unique(reds.begin(), reds.end()), reds.end());
    EXPECT_THAT(reds, testing::ElementsAre(0, 1, 2, 3, 4));
}

}  // namespace
