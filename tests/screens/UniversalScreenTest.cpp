/*
 * Plays the whole game by finger and checks what the touch field reports and which controls can be
 * reached in each state. The fixture writes the swipe events, those of the tower marked apart,
 * into swipes as short texts in the order heard. Stored flags choose the tutorial stage and are
 * set before EnterMenu, which waits for the menu to come up. The last suite reads a pull from the
 * hint's moving hand and repeats it with the finger to throw.
 */
#include "assets/Yaml.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "flight/consumables/ConsumablesManager.h"
#include "gui/toolkit/vx2dUIManager.h"
#include "harness/Grant.h"
#include "screens/HudTest.h"
#include "screens/hud/UniversalScreen.h"
#include "services/adverts/Advertising.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class UniversalScreenTest : public HudTest {
protected:
    UniversalScreenTest() {
        // Makes listeners that keep only the height of a position: {540, 900} becomes "start 900".
        const auto note = [this](const char* name) {
            return [this, name](Vector2 position) { swipes.push_back(fmt::format("{} {}", name, position.y)); };
        };
        UniversalScreen::OnSwipeStarted.Add(note("start"));
        UniversalScreen::OnSwipeChanged.Add(note("at"));
        UniversalScreen::OnSwipeFinished.Add([this] { swipes.emplace_back("end"); });
        UniversalScreen::OnSwipeStartedTower.Add(note("tower start"));
        UniversalScreen::OnSwipeChangedTower.Add(note("tower at"));
        UniversalScreen::OnSwipeFinishedTower.Add([this] { swipes.emplace_back("tower end"); });
    }

    static void LoseAllHearts() {
        Grant([](const Settling& settling) {
            ConsumablesManager::Instance()->Find(ConsumablesType::Heart)->SetCount(0, settling);
        });
    }

    std::vector<std::string> swipes;
};

TEST_F(UniversalScreenTest, ASwipeReportsRawPositionsEveryFrameEvenAcrossAButton) {
    EnterMenu();
    Down(Middle);
    Frame();
    Move({980, 1820});
    Frame();
    // Down brings the start and a first report, and the frame after it a second; Move and its
    // frame bring two more at the new height.
    EXPECT_THAT(swipes, ElementsAre("start 900", "at 900", "at 900", "at 1820", "at 1820"));
    Up();
    EXPECT_EQ(swipes.back(), "end");
    EXPECT_EQ(Trace::Count("popup show"), 0);
}

TEST_F(UniversalScreenTest, WithoutAHeartATouchOpensTheBankInsteadOfAiming) {
    EnterMenu();
    LoseAllHearts();
    UntilShown("x0", 1);
    Down(Middle);
    Up();
    Until("popup show HeartsBankPopup", 1);
    // No start is sent, though a report and the end still come, so a listener must bear an end
    // without a start.
    EXPECT_THAT(swipes, ElementsAre("at 900", "end"));
    EXPECT_EQ(Trace::Count("state Aiming"), 0);
}

TEST_F(UniversalScreenTest, TheVeryFirstTouchIsCutShortByTheTutorialWhichComesOnce) {
    // The fixture's constructor has set these to 1; they are cleared before the menu comes up.
    for (const char* flag : {"is_throw_tutorial_shown", "is_second_tutorial_phase_complete"})
        PlayerStore::SetInt(flag, 0);
    EnterMenu();
    EXPECT_THAT(Reachable(), ElementsAre("TouchField"));

    Down(Middle);
    // The tutorial ends the swipe within the same Down, before a position is reported.
    EXPECT_THAT(swipes, ElementsAre("start 900", "end"));
    Up();
    Tap("Got it!");
    Until("popup hide AbilityTutorial");
    Swipe(Middle, {540, 400}, 0.5);
    EXPECT_EQ(std::ranges::count(swipes, "start 900"), 2);
    EXPECT_EQ(Trace::Count("popup show AbilityTutorial"), 1);
}

TEST_F(UniversalScreenTest, TheTowerTakesTheSwipesAndNeedsNoHeart) {
    EnterMenu();
    // With no hearts left the menu would open the bank popup; the tower must take the swipe all
    // the same.
    LoseAllHearts();
    const SceneObject& tower = Templates::Define("tower", ParseYaml("GUIScreen: {screenType: Tower}", "tower"));
    Instantiate(tower).GetComponent<GUIScreen>()->Show();

    Down(Middle);
    Up();
    EXPECT_THAT(swipes, ElementsAre("tower start 900", "tower at 900", "tower end"));
    EXPECT_THAT(Reachable(), UnorderedElementsAre("TouchField", "Bank"));
}

TEST_F(UniversalScreenTest, OnlyPauseIsLeftInPlayEvenIfTheMenuWasStillComingIn) {
    Until("state MainMenu");
    // The first moment after the menu has come up still belongs to it; the press comes just after.
    ASSERT_TRUE(RunUntil([] {
        // The ray may hit nothing, so the null check comes first; then the field itself has to be
        // hit and no longer be appearing.
        const vx2dUIItem* field = vx2dUIManager::RaycastForUIItem(Middle);
        return field && field->GetObject().Name() == "TouchField" && !vx2dUIManager::Instance()->IsAppearing(*field);
    }));
    Down(Middle);
    Until("state Aiming", 1);
    Wait(1);
    EXPECT_THAT(Reachable(), UnorderedElementsAre("TouchField", "Settings"));
}

TEST_F(UniversalScreenTest, TheQuestsButtonWaitsForTheLastTutorial) {
    PlayerStore::SetInt("is_third_tutorial_phase_complete", 0);
    EnterMenu();
    EXPECT_THAT(Reachable(), UnorderedElementsAre("TouchField", "Bank", "Hearts", "Settings", "Achievements", "Skins",
                                                  "Magnet", "Shield"));
}

TEST_F(UniversalScreenTest, OverAFullScreenSettingsIsTheWayBack) {
    EnterMenu();
    const std::vector<std::string> menu = Reachable();
    Tap("Achievements");
    Until("screen show Achievements");
    Wait(1);
    for (const char* name : {"TouchField", "Hearts", "Magnet"})
        EXPECT_THAT(Reachable(), testing::Not(testing::Contains(name)));

    Tap("Settings");
    Until("screen hide Achievements");
    Wait(2);
    // Compared as whole lists, so the controls have to come back in the same order too.
    EXPECT_EQ(Reachable(), menu);
}

// Leaving the trophies would bring the menu back in mid-match.
TEST_F(UniversalScreenTest, TheMenusButtonsAreDeafWhileTheySlideAway) {
    EnterMenu();
    // Read while the buttons stand still, since the presses below go to where they were.
    const ScreenContents menu = ScreenContents::Read();
    Down(Middle);
    Until("state Aiming");
    Up();
    // With its spaces this matches both "popup show" and "screen show" lines.
    const int shownBefore = Trace::Count(" show ");
    for (const char* name : {"Achievements", "Skins", "Magnet"}) {
        Down(menu.FindControl(name)->position);
        Up();
    }
    Wait(2);
    EXPECT_EQ(Trace::Count(" show "), shownBefore);
}

TEST_F(UniversalScreenTest, TheBoostersMakeRoomForTheBanner) {
    EnterMenu();
    const auto heightWith = [](bool hasBanner) {
        // No frame runs between the event and the reading, so the slot has to move at once.
        Advertising::OnBannerShow(hasBanner);
        return Scene::Find("MagnetSlot")->GetTransform().Position().y * GUIManager::GuiScale();
    };
    EXPECT_NEAR(heightWith(true) - heightWith(false), 84, 0.5f);
}

// A mouse that clicks within one frame hands the game a press and a release together: the bear takes the penguin,
// gives the menu back with him in his arms, and the next pull throws.
TEST_F(UniversalScreenTest, AClickWithinOneFrameGivesTheMenuBackAndTheNextPullThrows) {
    EnterMenu();
    const int menus = Trace::Count("state MainMenu");
    Input::PressPointer(Middle);
    Input::ReleasePointer();
    Wait(1.5);
    EXPECT_EQ(Trace::Count("state MainMenu"), menus + 1);
    EXPECT_THAT(Reachable(), testing::Contains("Skins"));
    EXPECT_TRUE(IsInputFree());
    Throw();
}

struct Lesson {
    const char* stage;
    bool isFirstPhaseDone;
    const char* words;
};

class LessonHintTest : public HudTest, public testing::WithParamInterface<Lesson> {
protected:
    // Runs after the constructor of HudTest, whose stage and finished tutorials it replaces with
    // those of the lesson. GetParam() can be used here because gtest sets the parameter before it
    // makes the fixture.
    LessonHintTest() {
        PlayerStore::SetString("stage_level_id", GetParam().stage);
        PlayerStore::SetInt("is_first_tutorial_phase_complete", GetParam().isFirstPhaseDone);
        PlayerStore::SetInt("is_second_tutorial_phase_complete", 0);
    }

    /// Where the hint's fingertip touches down and where it lets go, on the screen, over one round of its hand.
    std::pair<Vector2, Vector2> HintedPull() {
        const SceneObject& hud = Scene::FindAll<UniversalScreen>().at(0)->GetObject();
        SkeletonAnimation& hand = *hud.FindDescendant("Finger")->GetComponent<SkeletonAnimation>();
        EXPECT_TRUE(hand.GetObject().IsActiveInHierarchy());
        const int tip = hand.Data()->FindBone("touch").value();
        // Takes the tip from the hand's own space through the world to the screen, where Down and
        // Move take their positions.
        const auto onScreen = [&] {
            const Vector3 world = hand.GetTransform().ToWorld(Vector3(hand.BonePlacement(tip).at, 0));
            return Vector2(GUIManager::GUICamera().WorldToScreen(world));
        };
        // The tip stands still before the pull and after it: a round's first and last places are the pull's ends.
        float before = 0;
        // Each call compares the time within the round with that of the call before and keeps the
        // new one: 1.9 followed by 0.1 means that a round has begun. As before starts at 0, the
        // first call cannot answer true.
        const auto isRoundBeginning = [&] {
            const float time = std::fmod(hand.Current(0)->time, hand.Current(0)->Duration());
            return time < std::exchange(before, time);
        };
        EXPECT_TRUE(RunUntil(isRoundBeginning, 3));
        const Vector2 down = onScreen();
        Vector2 up = down;
        // The comma stores the latest place and yields false, so the search goes on. In the frame
        // in which the round turns, the left side is true and up keeps the place from the frame
        // before, the end of the pull.
        EXPECT_TRUE(RunUntil([&] { return isRoundBeginning() || (up = onScreen(), false); }, 3));
        return {down, up};
    }
};

// Whichever way the lesson's arrow leans, the hint's hand pulls that way and its words say so: doing as it shows
// throws.
TEST_P(LessonHintTest, PullsAsTheLessonTakesItAndSaysSo) {
    EnterMenu();
    EXPECT_TRUE(ScreenContents::Read().Shows(GetParam().words));
    const auto [down, up] = HintedPull();
    ASSERT_GT(glm::distance(down, up), 100);

    Down(down);
    Wait(0.6);
    for (int step = 1; step <= 10; ++step) Move(Lerp(down, up, static_cast<float>(step) / 10));
    Wait(0.2);
    Up();
    Until("state Flying", 1);
}

// The stage serves as the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, LessonHintTest,
                         testing::Values(Lesson{"tutorial_1", false, "Pull down and let go!"},
                                         Lesson{"tutorial_2", true, "Pull down to the left and let go!"}),
                         [](const auto& lesson) { return std::string(lesson.param.stage); });
