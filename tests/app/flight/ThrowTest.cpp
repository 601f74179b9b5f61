/*
 * Checks the two ways of launching the penguin: the bear's throw from the ground and the fling in
 * the air. Both take the same swipe, but a throw has a fixed speed and a limited angle, while a
 * fling's speed grows with the pull and slows time during aiming. Tests of the throw call Start
 * and aim themselves; tests of the fling begin with StartFlying. Results are read from the throws,
 * flings and reports that the fixture collects.
 */
#include "app/flight/FlightTest.h"
#include "engine/animation/SkeletonAnimation.h"
#include "flight/Heading.h"
#include "flight/aiming/PenguinArrow.h"
#include "flight/aiming/SlingshotAbility.h"
#include "flight/obstacles/ObstacleStickyWall.h"
#include "levels/GameSettings.h"
#include "levels/LevelsManager.h"
#include "meta/statistics/StatisticsManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ThrowTest : public FlightTest {
protected:
    static CharacterBear& Bear() { return *Stage().BearCharacter(); }
    // There is normally one arrow. In the tutorial a second one, at index 1, shows where to aim
    // until the player's own arrow matches it.
    static std::vector<PenguinArrow*> BearArrows() {
        return Bear().GetObject().GetComponentsInChildren<PenguinArrow>();
    }
    static PenguinArrow& FlingArrow() {
        // A cast to a reference throws if the penguin has another ability, so a wrong setup fails
        // here.
        return dynamic_cast<SlingshotAbility&>(Penguin().CharacterAbility()).GetPenguinArrow();
    }
};

TEST_F(ThrowTest, TheBearFollowsTheSwipeAndThrowsAlongHisArrowAtAFixedSpeed) {
    Start();
    Aim(DirectionOf(-40) * 100.0f, 0.7);
    SkeletonAnimation& skeleton = Bear().CachedCharacterAnimation();
    EXPECT_NEAR(skeleton.Current(1)->time, 65.0f / 90, 1e-3) << "the lean stops at 20 degrees";
    EXPECT_NEAR(skeleton.Current(2)->time, 0.2f, 1e-3);
    EXPECT_THAT(Position(), IsNear(BearArrows().at(0)->GetTransform().Position(), 0.01));
    // The swipe asks for 40 degrees, the arrow stops at 20 and reports -20 as 340.
    EXPECT_NEAR(BearArrows().at(0)->Angle(), 340, 0.01);

    Release();
    Until("state Flying");
    // A pull of only 100 pixels gives the full 20, the same as the 400 of the tutorial test.
    EXPECT_THAT(throws, ElementsAre(IsNear(DirectionOf(-20) * 20.0f, 0.01)));
    EXPECT_THAT(Reported("match_start", "content_type"), ElementsAre(AnalyticsValue("Default")));
    Wait(1.2);
    EXPECT_EQ(Pose(Bear()), "Idle");
    EXPECT_EQ(Pose(Penguin()), "Fly");
}

TEST_F(ThrowTest, AnEarlyOrShortSwipeDoesNotThrowAndOnlyTheShortOneIsWeak) {
    int weakSwipes = 0;
    CharacterBear::OnWeakSwipe.Add([&] { ++weakSwipes; });
    Start();
    Aim({0, 400}, 0.3);
    Release();
    EXPECT_EQ(weakSwipes, 0);

    Aim({0, 50}, 0.7);
    Release();
    Wait(0.5);
    EXPECT_EQ(weakSwipes, 1);
    EXPECT_THAT(throws, IsEmpty());
    // Shows that neither refused swipe has blocked the bear.
    Throw();
}

TEST_F(ThrowTest, TheTutorialArrowPointsWhereThePlayerMustAimAndTheThrowFollowsIt) {
    SetTutorialPhasesDone(1);
    Start();
    const float angle = GameSettings::Instance().secondTutorialThrowAngle;
    ASSERT_GT(angle, 8) << "its mirror image must not match too";

    // The arrow stands at -angle, so this aims at its mirror image and must be refused.
    Aim(DirectionOf(angle) * 400.0f, 0.7);
    EXPECT_NEAR(DeltaAngle(0, BearArrows().at(1)->Angle()), -angle, 0.01);
    Release();
    Wait(0.3);
    EXPECT_THAT(throws, IsEmpty());

    // Five degrees off still matches. The throw then takes the arrow's exact angle, not that of
    // the swipe.
    Aim(DirectionOf(5 - angle) * 400.0f, 0.3);
    ASSERT_EQ(BearArrows().size(), 1u) << "the two have become one";
    EXPECT_NEAR(DeltaAngle(0, BearArrows()[0]->Angle()), -angle, 0.01);
    Release();
    Until("state Flying");
    EXPECT_THAT(throws, ElementsAre(IsNear(DirectionOf(-angle) * 20.0f, 0.01)));
}

TEST_F(ThrowTest, TheCameraClimbsSmoothlyAndStaysUpSoThatABareThrowFallsToItsDeath) {
    StartFlying();
    float cameraY = View().GetTransform().Position().y;
    float cameraSpeed = 0;
    float peak = 0;
    ASSERT_TRUE(RunUntil([&] {
        const float y = View().GetTransform().Position().y;
        // The exchange returns the previous height while storing the new one, which gives the
        // camera's speed in units per second from one frame to the next.
        const float speed = (y - std::exchange(cameraY, y)) * FramesPerSecond;
        EXPECT_GE(speed, 0);
        EXPECT_LT(std::abs(speed - std::exchange(cameraSpeed, speed)), 1.5f) << "a jolt at " << y;
        peak = std::max(peak, Position().y);
        return IsDead();
    }));
    EXPECT_NEAR(peak, 24.4, 0.5);
    // Death comes 2 units below the lower edge of the view.
    EXPECT_NEAR(Position().y, View().CameraRect().y - 2, 0.3);
    EXPECT_THAT(Reported("match_lost", "death_type"), ElementsAre(AnalyticsValue("out_of_screen")));
    Until("state ResultLose");
}

TEST_F(ThrowTest, AFlingSlowsTimeAndGoesAlongItsArrowFasterForALongerPull) {
    StartFlying();
    // Speed is a twentieth of the pull, held between 8 and 20: 11 pixels would give 0.55 but get
    // 8, 300 give 15, and 1000 are cut to 20, which along (-0.6, 0.8) is (-12, 16).
    const std::pair<Vector2, Vector2> cases[] = {
        {{0, 11}, {0, 8}}, {{300, 0}, {15, 0}}, {{-600, 800}, {-12, 16}}, {{0, -400}, {0, -20}}};
    for (const auto& [stretch, velocity] : cases) {
        Shoot({0, 20}, {0, 5});
        Aim(stretch, 1.05);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
        EXPECT_EQ(Pose(Penguin()), "Aim");
        EXPECT_THAT(FlingArrow().GetTransform().Up(), IsNear(Normalized(velocity), 1e-3));
        Release();
        EXPECT_THAT(Velocity(), IsNear(velocity, 1e-3));
        Wait(0.1);
        EXPECT_EQ(Pose(Penguin()), "Fly");
        EXPECT_FALSE(FlingArrow().IsShowing());
    }
    Shoot({0, 20}, {0, 15});
    Aim({0, 10});
    Release();
    Wait(1.05);
    EXPECT_EQ(flings.size(), 4u) << "ten pixels are a tap";
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(StatisticsManager::TotalAbilityUsings.Get(), 4);
}

TEST_F(ThrowTest, InSlowMotionThePenguinMovesInEveryFrame) {
    StartFlying();
    Aim({0, 200}, 1.05);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = Position().y;
        // One frame per call. Slowed to a fifth, movement in coarse fixed steps would leave some
        // frames standing still.
        AimOn({0, 200}, 0.01);
        EXPECT_NEAR((Position().y - before) / Time::Delta(), Velocity().y, 0.2);
    }
}

TEST_F(ThrowTest, ASwipeThatBeganBeforeTheFlightDoesNotFling) {
    Start();
    Aim({0, 300}, 0.7);
    Release();
    // Begins without waiting for the flying state, so the swipe is already under way when the
    // flight starts.
    Aim({200, 0}, 0.5);
    EXPECT_FALSE(FlingArrow().IsShowing());
    Release();
    EXPECT_EQ(throws.size(), 1u);
    EXPECT_THAT(flings, IsEmpty());
}

TEST_F(ThrowTest, ALevelDestroyedWhileAimingLeavesNothingBehind) {
    StartFlying();
    Aim({0, 200});
    Release();
    // Left unreleased on purpose, so that the level is stopped in the middle of aiming.
    Aim({0, 200});
    for (int level = 0; level < 2; ++level) {
        LevelsManager::Instance()->StopLevel();
        LevelsManager::Instance()->CreateNewStageLevel();
        Start();
        Aim({0, 300}, 3);
    }
    Release();
    Until("state Flying");
    Aim({0, 200});
    // The first level had one fling, the second was stopped while the bear was still aiming. The
    // third is still running and has reported nothing.
    EXPECT_THAT(Reported("match_ability_usage", "count"), ElementsAre(AnalyticsValue(1), AnalyticsValue(0)));
}

TEST_F(ThrowTest, ATapLeavesThePenguinInThePoseThatItHad) {
    StartFlying();
    const auto poseAfterTap = [this] {
        Aim({0, 0});
        EXPECT_THAT(Pose(Penguin()), testing::StartsWith("Aim"));
        Release();
        Wait(0.1);
        return Pose(Penguin());
    };
    EXPECT_EQ(poseAfterTap(), "Fly");

    Add(ObstacleTypes::StickyWall, {3, 20}, 0, Json(ObstacleStickyWallInfo{{100, 400}}));
    Shoot({0, 20}, {15, 0});
    ASSERT_TRUE(RunUntilHit(ObstacleTypes::StickyWall));
    Wait(0.1);
    EXPECT_EQ(poseAfterTap(), "Stuck");
}

}  // namespace
