/*
 * Checks how layouters divide space among cells and how objects adapt to the logical screen. Some
 * tests hand a layouter its rectangle directly and read back what each cell received. Others spawn
 * a tree, let a step run the layout, and then inspect colliders or occupied sizes. The expected
 * numbers rest on a logical portrait screen of 622 by 1104, whose sides swap in landscape.
 */
#include "engine/physics/BoxCollider.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/core/GUIOrientationManager.h"
#include "gui/core/ScreenDimensions.h"
#include "gui/core/SizeHelper.h"
#include "gui/core/SizeHelperSettings.h"
#include "gui/toolkit/ToolkitTest.h"

namespace {

using testing::ElementsAre;

class Layout : public ToolkitTest {
protected:
    /// Start and length of each cell of a vertical layouter.
    static std::vector<std::pair<float, float>> Slots(const std::vector<std::string>& cells, float length,
                                                      bool isInversed = false) {
        std::string yaml = fmt::format("GUILayouter: {{type: Vertical, isInversed: {}}}\nchildren:\n", isInversed);
        for (const std::string& cell : cells) {
            // The distance from the first element is the cell's index, which gives every child a
            // key of its own in the YAML map.
            yaml += fmt::format("  Cell{}: {{GUILayoutCell: {{{}}}}}\n", &cell - cells.data(), cell);
        }
        auto& layouter = Make<GUILayouter>(yaml);
        layouter.SetOccupiedPixels({0, 0, 50, length});
        std::vector<std::pair<float, float>> slots;
        for (const GUILayoutCell* cell : layouter.GetObject().GetComponentsInChildren<GUILayoutCell>()) {
            EXPECT_EQ(cell->GetTransform().LocalPosition().y, cell->ReceivedRect().Center().y);
            slots.emplace_back(cell->ReceivedRect().y, cell->ReceivedRect().height);
        }
        return slots;
    }
    static auto Slot(float start, float length) {
        return testing::Pair(testing::FloatNear(start, 0.01f), testing::FloatNear(length, 0.01f));
    }
};

TEST_F(Layout, SharesTheLengthAmongFixedRelativeAndFlexibleCells) {
    const std::string one = "type: Flexible, sizeValue: 1";
    const std::vector<std::string> mixed{"sizeValue: 100", "type: RelativeFixedSize, sizeValue: 0.2", one,
                                         "type: Flexible, sizeValue: 3"};
    // The fixed cell takes 100 and the relative one 0.2 * 1000 = 200. The 700 left over is shared
    // 1 to 3 between the flexible cells, giving 175 and 525.
    EXPECT_THAT(Slots(mixed, 1000), ElementsAre(Slot(0, 100), Slot(100, 200), Slot(300, 175), Slot(475, 525)));
    // Inversed, the lengths stay the same but the cells are placed from the far end, so the first
    // starts at 1000 - 100 = 900.
    EXPECT_THAT(Slots(mixed, 1000, true), ElementsAre(Slot(900, 100), Slot(700, 200), Slot(525, 175), Slot(0, 525)));
    // Each cell is 700 / 3 = 233.33 long, yet the starts are whole numbers: 233 and 466.
    EXPECT_THAT(Slots({one, one, one}, 700), ElementsAre(Slot(0, 233.33f), Slot(233, 233.33f), Slot(466, 233.33f)));
    // A flexible cell without a size value has no share, so it gets nothing and the remaining 690
    // stays unused.
    EXPECT_THAT(Slots({"type: Flexible", "sizeValue: 10"}, 700), ElementsAre(Slot(0, 0), Slot(0, 10)));
}

TEST_F(Layout, NestsAndFitsColliders) {
    const SceneObject& root = Spawn(R"(
GUILayouter: {type: Vertical}
children:
  Row:
    GUILayoutCell: {sizeValue: 100, layoutHandlerObjects: Inner, cellContentAnchor: Left}
    children:
      Inner:
        GUILayouter: {isRootLayouter: false}
        children:
          Bare: {GUILayoutCell: {sizeValue: 22, layoutHandlerObjects: .}, GUICellColliderSetter: {}}
          Rest:
            GUILayoutCell: {type: Flexible, sizeValue: 1, layoutHandlerObjects: .}
            ColliderResizer: {yCoof: 2}
            BoxCollider: {}
)");
    Step();
    // The screen spans -311 to 311 across and Bare takes the first 22, so Rest runs from -289 to
    // 311. Its collider is twice the row's height of 100 because of yCoof, reaching 100 either way
    // from the centre at 50.
    const Bounds box = Part<BoxCollider>(root, "Rest").WorldBounds();
    EXPECT_THAT(box.Min(), IsAt(-289, -50));
    EXPECT_THAT(box.Max(), IsAt(311, 150));
}

TEST_F(Layout, FollowsTheOrientation) {
    Scene::Create("Watcher").AddComponent<GUIOrientationManager>();
    const SceneObject& root = Spawn(R"(
children:
  Tall: {GUILayouter: {rotationType: Portrait}}
  Either: {GUILayouter: {}}
)");
    // Lying face up says nothing about portrait or landscape; the size expected is the portrait
    // one.
    Screen::deviceOrientation = DeviceOrientation::FaceUp;
    Step();
    EXPECT_THAT(Part<GUILayouter>(root, "Either").OccupiedPixels()->Size(), IsAt(622, 1104));

    Screen::deviceOrientation = DeviceOrientation::LandscapeLeft;
    Step();
    EXPECT_THAT(Part<GUILayouter>(root, "Either").OccupiedPixels()->Size(), IsAt(1104, 622));
    // A layouter bound to portrait has its whole object switched off in landscape, whereas Either,
    // which names no rotation, is laid out again.
    EXPECT_FALSE(root.FindDescendant("Tall")->IsActiveSelf());
    EXPECT_EQ(SizeHelperSettings::Instance().baseWidth, 1136);
}

TEST_F(Layout, TheLogicalScreenIsEvenAndLargerOnTallPhones) {
    const auto logical = [](Vector2 pixels) {
        return std::pair(ScreenDimensions::Width(pixels), ScreenDimensions::Height(pixels));
    };
    // The first two screens have the same 9 to 16 shape and so the same logical size, whatever
    // their pixel count. The longer third one becomes narrower and taller.
    EXPECT_EQ(logical({1080, 1920}), std::pair(622, 1104));
    EXPECT_EQ(logical({720, 1280}), std::pair(622, 1104));
    EXPECT_EQ(logical({1080, 2340}), std::pair(560, 1214));
}

TEST_F(Layout, SettersAdaptTheirObjectOnce) {
    SceneObject& object = Spawn(R"(
position: [640, -568]
BoxCollider: {size: [640, 10]}
ColliderSetter: {positionFactorType: OnlyHeightFactor, colliderFactorType: WidthFactor, colliderFitType: Height}
)");
    // The copy is made from an object that is already adapted. Were it adapted again, its y would
    // shrink once more, from -552 to about -536.
    for (const SceneObject* each : {&object, &Instantiate(object)}) {
        // Only the height factor applies: -568 * 1104 / 1136 = -552, while x stays 640.
        EXPECT_THAT(each->GetTransform().LocalPosition(), IsAt(640, -552));
        EXPECT_THAT(each->GetComponent<BoxCollider>()->Size(), IsAt(622, 1104));
    }
    // Halves round away from zero, so -2.5 becomes -3 and not -2.
    EXPECT_EQ(SizeHelper::RoundFloat(-2.5f, RoundFloatEnum::RoundToInteger), -3);
    EXPECT_EQ(SizeHelper::RoundFloat(2.346f, RoundFloatEnum::RoundTo2DiginAfterPoint), 2.35f);
    EXPECT_EQ(SizeHelper::RoundFloat(2.346f, RoundFloatEnum::DontRoundFloat), 2.346f);
}

}  // namespace
