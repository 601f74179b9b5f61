/*
 * Plays taps, drags and flings against buttons, windows and scrolling lists. Touches checks the
 * order of a button's events and who may receive a press; Lists checks where the content comes to
 * rest. Most checks read the words gathered by Hear, and reading them clears them, so a test can
 * go through several gestures in turn. Timing is counted in frames, and a Tap takes two: one for
 * the press, one for the lift.
 */
#include "gui/toolkit/CircleScrollView.h"
#include "gui/toolkit/SimpleScrollBar.h"
#include "gui/toolkit/ToolkitTest.h"

namespace {

class Touches : public ToolkitTest {
protected:
    // The box reaches 100 units to either side and 50 up and down, so a touch at (90, 40) is just
    // inside and one at (300, 0) well outside.
    vx2dUIItem& Button(const std::string& settings = "") {
        auto& item = Make<vx2dUIItem>("BoxCollider: {size: [200, 100]}\nvx2dUIItem: {" + settings + "}");
        Hear(item);
        return item;
    }
    /// A window holding one button, which is heard: the window's root.
    Transform& WindowWithAButton() {
        const SceneObject& window = Spawn("children: {Button: {BoxCollider: {size: [200, 100]}, vx2dUIItem: {}}}");
        Hear(Part<vx2dUIItem>(window, "Button"));
        return *Ref<Transform>(window.GetTransform());
    }
};

TEST_F(Touches, OnlyALiftOnAnEnabledItemClicks) {
    vx2dUIItem& button = Button();
    Tap({90, 40});
    EXPECT_EQ(Heard(), "down up click release");

    Drag({0, 0}, {300, 0}, 3);
    Up();
    EXPECT_EQ(Heard(), "down up release");

    Down({0, 0});
    // A press that the system takes away ends like one that slid off: up and release, but no
    // click.
    Input::CancelPointer();
    Step();
    EXPECT_EQ(Heard(), "down up release");

    button.SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "release");
}

TEST_F(Touches, LockingInputEndsAPressWithoutAClick) {
    Button();
    Down({0, 0});
    // Up and release must come from the lock itself or from the lift after it, but not from both.
    // The whole tap that follows goes unheard.
    vx2dUIManager::Instance()->SetInputEnabled(false);
    Up();
    Tap({0, 0});
    EXPECT_EQ(Heard(), "down up release");
}

TEST_F(Touches, AnItemThatKeepsItsPressClicksWhereverItEnds) {
    Button("isOverTouchDisabled: true");
    Drag({0, 0}, {300, 0}, 3);
    Up();
    EXPECT_EQ(Heard(), "down up click release");

    Down({0, 0});
    // For an item that keeps its press, locking counts as an end like any other, so it clicks. The
    // events are there at once, without a frame in between.
    vx2dUIManager::Instance()->SetInputEnabled(false);
    EXPECT_EQ(Heard(), "down up click release");
}

TEST_F(Touches, AClickMayLockInputAndDestroyItsButton) {
    vx2dUIItem& button = Button();
    // This runs between click and release. The release must still be heard although the button is
    // being destroyed, and the lock must not end the same press a second time. The Step after the
    // tap runs a frame after the destruction.
    button.OnClick.Add([&] {
        vx2dUIManager::Instance()->SetInputEnabled(false);
        Destroy(button.GetObject());
    });
    Tap({0, 0});
    Step();
    EXPECT_EQ(Heard(), "down up click release");
}

TEST_F(Touches, AMouseHoversBetweenItsClicksUntilAFingerIsUsed) {
    auto& item = Make<vx2dUIItem>("{position: [300, 0], vx2dUIItem: {isHoverEnabled: true}, BoxCollider: {size: 100}}");
    std::string hovers;
    item.OnHoverOver.Add([&] { hovers += "over "; });
    item.OnHoverOut.Add([&] { hovers += "out "; });
    // The item spans 250 to 350. The mouse enters it, moves within it without a second "over", and
    // leaves; the finger takes the same path and must add nothing.
    for (const bool isFinger : {false, true}) {
        Input::SetPointerIsFinger(isFinger);
        Tap({-300, 0});
        Move({300, 0});
        Move({310, 0});
        Move({-300, 0});
    }
    EXPECT_EQ(hovers, "over out ");
    Input::Reset();
}

TEST_F(Touches, APressMayReleaseItself) {
    vx2dUIItem& button = Button();
    // One tap then gives two releases, but still only one up and one click.
    button.OnDown.Add([&] { button.Release(); });
    Tap({0, 0});
    EXPECT_EQ(Heard(), "down up click release release");
}

TEST_F(Touches, WhatIsDrawnOnTopIsTouchedAndAForcedItemExcludesTheRest) {
    const SceneObject& root = Spawn(R"(
children:
  Under:
    children:
      Lifted: {position: [0, 0, -50], BoxCollider: {size: [400, 100]}, vx2dUIItem: {}}
  Over: {BoxCollider: {size: [100, 100]}, vx2dUIItem: {}}
  Blocker: {position: [150, 0], BoxCollider: {size: [100, 100]}}
)");
    Hear(Part<vx2dUIItem>(root, "Lifted"), "under-");
    Hear(Part<vx2dUIItem>(root, "Over"));
    // Over wins because it comes later in the tree, whatever the z of Lifted. At 150 the Blocker
    // has a collider but no item: it takes the touch from Lifted below it, which is 400 wide and
    // reaches that far.
    Tap({0, 0});
    Tap({150, 0});
    EXPECT_EQ(Heard(), "down up click release");

    // Over is no longer heard, although it lies on top at the middle, and of the two taps one
    // reaches Lifted.
    vx2dUIManager::Instance()->ForceUIItem(Part<vx2dUIItem>(root, "Lifted"));
    Tap({0, 0});
    Tap({-150, 0});
    EXPECT_EQ(Heard(), "under-down under-up under-click under-release");
}

TEST_F(Touches, AWindowTakesNoPressThatBeganWhileItWasAppearing) {
    Transform& root = WindowWithAButton();
    vx2dUIManager& touches = *vx2dUIManager::Instance();

    touches.BeginAppearing(root);
    Tap({0, 0});
    Step(30);
    // This press begins before the window is up and is lifted after it. It must not turn into a
    // click, though the next tap counts at once.
    Down({0, 0});
    touches.EndAppearing(root);
    Up();
    EXPECT_EQ(Heard(), "") << "the animation outlasted the grace period";
    Tap({0, 0});
    EXPECT_EQ(Heard(), "down up click release");

    // A quick animation still leaves a moment for the finger that was already on its way.
    touches.BeginAppearing(root);
    touches.EndAppearing(root);
    // The first tap presses on the 15th frame and is refused; the second presses on the 19th and
    // is taken. The wait ends between them, about a quarter of a second after the start.
    Step(14);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "");
    Step(2);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "down up click release");
}

// One that comes up in the place of a window with a button that is going, or has just gone, meets a finger that was
// aiming at that button: it waits the moment again once it has come up. It waits as any other where the window that
// went had no button, and once that moment is over.
TEST_F(Touches, AWindowInThePlaceOfOneWithButtonsWaitsAMomentMoreOnceItHasComeUp) {
    Transform& root = WindowWithAButton();
    vx2dUIManager& touches = *vx2dUIManager::Instance();
    constexpr std::string_view WithAButton = "children: {Button: {BoxCollider: {size: [50, 50]}, vx2dUIItem: {}}}";
    // Plays one window replacing another in either order. The old one starts to go before the new
    // one appears, and is then gone either before that or after the new one is up. framesBetween
    // counts only in the first case. The old window is switched off so that its button cannot take
    // the taps.
    const auto replace = [&](std::string_view going, bool isGoneFirst, int framesBetween) {
        SceneObject& other = Spawn(std::string(going));
        touches.BeginDisappearing(other.GetTransform());
        if (isGoneFirst) {
            touches.EndDisappearing(other.GetTransform());
            other.SetActive(false);
            Step(framesBetween);
        }
        touches.BeginAppearing(root);
        Step(30);
        touches.EndAppearing(root);
        if (!isGoneFirst) {
            touches.EndDisappearing(other.GetTransform());
            other.SetActive(false);
        }
    };

    for (const bool isGoneFirst : {false, true}) {
        replace(WithAButton, isGoneFirst, 16);
        // The 30 frames of appearing would have used up an ordinary wait, so a refusal here shows
        // that the wait began anew at EndAppearing.
        Step(14);
        Tap({0, 0});
        EXPECT_EQ(Heard(), "") << isGoneFirst;
        Step(2);
        Tap({0, 0});
        EXPECT_EQ(Heard(), "down up click release") << isGoneFirst;
    }

    // After 16 frames the old window still mattered; after 20 it no longer does, and the first tap
    // is taken.
    replace(WithAButton, true, 20);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "down up click release");
    replace("{}", false, 0);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "down up click release");
}

class Lists : public ToolkitTest {
protected:
    /// A window 400 high with its top at the origin, and a button every 200 units.
    vx2dUIScrollView& List(const std::string& view) {
        // The window shows 0 to -400, so D at -600 starts out hidden. The length is how far the
        // content can scroll: 600 brings D to the top.
        auto& list = Make<vx2dUIScrollView>("extends: kit/list\nwith: {size: [400, 400], length: 600}\n" + view + R"(
children:
  Content/A: {extends: kit/pressable, position: [0, 0]}
  Content/B: {extends: kit/pressable, position: [0, -200]}
  Content/C: {extends: kit/pressable, position: [0, -400]}
  Content/D: {extends: kit/pressable, position: [0, -600]}
)");
        // A finish without a child to rest on is noted as "none".
        list.OnFinishedSnap.Add(
            [this](Transform* child) { snaps.push_back(child ? child->GetObject().Name() : "none"); });
        Step();
        return list;
    }

    std::vector<std::string> snaps;
};

TEST_F(Lists, ButtonsClickOnATapButNotAfterADragNorOutsideTheWindow) {
    vx2dUIScrollView& list = List("vx2dUIScrollView: {speedCoof: 1}");
    Hear(Part<vx2dUIItem>(list.GetObject(), "B"));
    Hear(Part<vx2dUIItem>(list.GetObject(), "D"), "hidden-");
    Tap({0, -200});
    Tap({0, -600});
    EXPECT_EQ(Heard(), "down up click release");
    // One entry for two taps: the tap below the window did not reach the list either.
    EXPECT_THAT(snaps, testing::ElementsAre("none"));

    // 100 units in 20 frames are 5 a frame. The first step is not scrolled, which leaves 95.
    Drag({0, -200}, {0, -100}, 20);
    Step(20);
    EXPECT_NEAR(list.ContentOffsetValue(), 95, 0.1) << "all but the first step";
    Up();
    EXPECT_EQ(Heard(), "down up release");
}

TEST_F(Lists, AFlingCoastsOnAndAnOvershootEasesBack) {
    vx2dUIScrollView& list = List("vx2dUIScrollView: {speedCoof: 1}");
    Drag({150, -350}, {150, -250}, 10);
    Up();
    const float released = list.ContentOffsetValue();
    // The drag moves 10 units a frame, and that is the speed given here, with 0 and 600 as the
    // ends. The forecast must match where the list really stops.
    const float predicted = list.CalculateDestinationValue(10, 0, 600);
    Step(120);
    EXPECT_GT(list.ContentOffsetValue(), released + 100);
    EXPECT_NEAR(list.ContentOffsetValue(), predicted, 0.1);

    list.ResetContentPosition();
    Drag({150, -100}, {150, -150}, 5);
    Step(30);
    // 50 units less the first 10 are 40, and beyond the end the content follows at a third of the
    // finger's way.
    EXPECT_NEAR(list.ContentOffsetValue(), -40.0 / 3, 0.1);
    Up();
    Step(60);
    EXPECT_EQ(list.ContentOffsetValue(), 0);
}

TEST_F(Lists, ASnapEndsExactlyOnAnActiveChild) {
    vx2dUIScrollView& list = List("vx2dUIScrollView: {speedCoof: 1, snap: true, snapFirstLast: true}");
    // The number of frames sets the speed: 150 units in 30 frames are 5 a frame and stop at B, in
    // 2 frames 75 a frame and run on to the last child.
    const auto fling = [&](int frames) {
        list.ResetContentPosition();
        Drag({150, -350}, {150, -200}, frames);
        Up();
        Step(180);
        return list.ContentOffsetValue();
    };
    EXPECT_EQ(fling(30), 200);
    EXPECT_EQ(fling(2), 600);
    list.GetObject().FindDescendant("D")->SetActive(false);
    EXPECT_EQ(fling(2), 400);
    for (Transform* child : list.contentContainer->Children()) child->GetObject().SetActive(false);
    // The drag alone gives 145, 150 less a first step of 5, so more than 150 means that it
    // coasted. This fling adds no entry to the snaps.
    EXPECT_GT(fling(30), 150) << "with nothing to snap to it coasts";
    EXPECT_THAT(snaps, testing::ElementsAre("B", "D", "C"));
}

TEST_F(Lists, AWheelHasNoEnds) {
    vx2dUIScrollView& wheel = List("CircleScrollView: {speedCoof: 1, momentum: false}");
    Drag({150, -10}, {150, -510}, 50);
    Step(30);
    Up();
    Step(60);
    // 500 units less the first 10, without the drag of an end at 0 and without easing back after
    // the lift.
    EXPECT_NEAR(wheel.ContentOffsetValue(), -490, 0.1);
}

TEST_F(Lists, TheBarFollowsTheContentAndSurvivesAListThatCannotScroll) {
    const SceneObject& root = Spawn(R"(
vx2dUIScrollView: {contentContainer: Content, contentLength: 500, scrollDirection: Horizontal}
SimpleScrollBar: {scrollView: ., beginTransform: Begin, endTransform: End, barSprite: Bar}
children:
  Content: {}
  Begin: {}
  End: {position: [220, 0]}
  Bar: {vx2dSlicedSprite: {sprite: card, dimensions: [20, 10]}}
)");
    root.GetComponent<SimpleScrollBar>()->RepositionForCell({});
    auto& list = *root.GetComponent<vx2dUIScrollView>();
    // The bar is 20 wide on a track of 220, so its middle runs from 10 to 210. A quarter of the
    // content, 125 of 500, puts it at 10 + 50.
    list.SetContentOffsetValue(-125);
    EXPECT_THAT(Part<Transform>(root, "Bar").Position(), IsAt(60, 0));
    // With no length there is nothing to divide the offset by; the bar must rest at its start.
    list.contentLength = 0;
    list.ResetContentPosition();
    EXPECT_THAT(Part<Transform>(root, "Bar").Position(), IsAt(10, 0));
}

TEST_F(Lists, AFlingCanBeEstimatedBeforeAnyTimeHasPassed) {
    const auto& list = Make<vx2dUIScrollView>("extends: kit/list");
    // No Step comes before this call, so the estimate has to do without a measured frame.
    EXPECT_NEAR(list.CalculateDestinationValue(10, 0, 600), 108, 2);
}

}  // namespace
