/*
 * Brings a penguin down and checks both ways back into the air: a bought shield that saves it, and
 * an accepted offer after a real death. In both, a lifeguard comes, the player stretches an aim
 * and lets go, and the penguin gets its new speed when the bat strikes. The helpers follow that
 * path: StartHigh, then AcceptOffer if the penguin has died, then AimTheBat and RunUntilStrike.
 * The strike counter of the fixture tells when the launch has happened.
 */
#include "assets/Yaml.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Templates.h"
#include "flight/FlightTest.h"
#include "flight/characters/RescuedPenguin.h"
#include "flight/characters/RevivePenguin.h"
#include "flight/consumables/ConsumableObject.h"
#include "flight/obstacles/ObstacleSpikes.h"
#include "flight/obstacles/ObstacleTrampoline.h"
#include "gui/core/GUIManager.h"
#include "harness/Grant.h"
#include "shop/popups/RevivePopup.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ReviveTest : public FlightTest {
protected:
    /// High enough for a revive to be offered.
    void StartHigh(bool withShield) {
        Start();
        // Shields are granted and marked as bought before the throw. With the flag set, one of the
        // two is spent by the end of this method.
        Grant([](const Settling& settling) { Consumable(ConsumablesType::Shield).SetCount(2, settling); });
        Consumable(ConsumablesType::Shield).SetIsBought(withShield);
        Throw();
        Shoot({0, 50}, {0, 0});
    }
    void AcceptOffer() {
        Until("state Revive");
        Wait(1);
        // The answer is passed in directly, so no button of the popup has to be pressed.
        GUIManager::ClearPopups();
        RevivePopup::OnReviveResult(true);
        Until("state ReviveAccepted");
    }
    /// Waits for the lifeguard, and aims.
    void AimTheBat(Vector2 stretch) {
        Wait(1);
        Aim(stretch);
        Release();
    }
    // The count is copied when the call begins, so an earlier strike does not satisfy it. It gives
    // up after 2 seconds.
    bool RunUntilStrike() {
        return RunUntil([this, before = strikes] { return strikes > before; }, 2);
    }

    ReviveTest() {
        RevivePenguin::OnHitCharacter.Add([this] { ++strikes; });
    }

    int strikes = 0;
};

TEST_F(ReviveTest, AShieldTurnsOneFallIntoABattedRelaunch) {
    StartHigh(true);
    EXPECT_EQ(Consumable(ConsumablesType::Shield).Count(), 1);
    Until("state SavedByShield");
    EXPECT_THAT(Reported("match_lost", "death_type"), IsEmpty());

    // This aim lacks the wait of AimTheBat, so it comes too early and must be dropped.
    Aim({0, 400}, 1);
    Release();
    EXPECT_THAT(flings, IsEmpty()) << "it began while the lifeguard was on his way";
    EXPECT_EQ(Pose(Penguin()), "Dazed");
    AimTheBat({0, 0});
    Wait(0.1);
    EXPECT_EQ(Pose(Penguin()), "Dazed") << "a tap changes nothing";
    EXPECT_TRUE(View().IsPointIntoCameraView(Position()));
    EXPECT_THAT(Scene::FindAll<RevivePenguin>().at(0)->GetTransform().Position(),
                IsNear(Position() + Vector2(2, -2), 0.01));

    // The speed is the stretch divided by 20: -240 / 20 = -12 and 320 / 20 = 16. After the release
    // it is still zero, as it is the strike that launches.
    AimTheBat({-240, 320});
    EXPECT_EQ(Velocity(), Vector2(0));
    ASSERT_TRUE(RunUntilStrike());
    EXPECT_THAT(Velocity(), IsNear(Vector2(-12, 16), 0.01));

    // The save by the shield is not counted as a death, so the next fall is the first one and
    // still brings the offer.
    Until("state Revive");
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(Scene::FindAll<RevivePenguin>(), IsEmpty());
}

TEST_F(ReviveTest, ForTwoSecondsAfterTheStrikeThePenguinBlinksAndSpikesDoNoHarm) {
    StartHigh(false);
    // The spikes lie 2 units below the start, so the same ones end the first fall and are met
    // again after the relaunch.
    Add(ObstacleTypes::Spikes, {0, 48}, 0, Json(ObstacleSpikesInfo{{1020, 113}}));
    AcceptOffer();
    AimTheBat({0, 160});
    ASSERT_TRUE(RunUntilStrike());

    const SceneObject& picture = Penguin().CachedCharacterAnimation().GetObject();
    EXPECT_TRUE(RunUntil([&] { return !picture.IsActiveSelf(); }, 0.1));
    ASSERT_TRUE(RunUntilHit(ObstacleTypes::Spikes, 1.5));
    Wait(1.5);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(picture.IsActiveSelf());

    // With the immortality over, the spikes kill again, and this second death leads to ResultLose
    // instead of another offer.
    Shoot({0, 50}, {0, -5});
    Until("state ResultLose", 1);
}

TEST_F(ReviveTest, ADeathOnATrampolineLeavesThePenguinWhereItDied) {
    StartHigh(false);
    Add(ObstacleTypes::Trampoline, {0, 48}, 0, Json(TrampolineInfo{26, {0, 8, 0}}));
    // The death is forced from within the collision, when a bounce could still carry the body
    // away.
    ObstacleBase::OnCollision.Add([] { Penguin().ProcessCharacterDeath(false); });
    Until("state Revive");
    const Vector2 grave = Position();
    Wait(2);
    EXPECT_THAT(Position(), IsNear(grave, 0.05));
}

TEST_F(ReviveTest, APenguinThatFallsWhileImmortalDiesOnlyOnce) {
    StartHigh(true);
    Until("state SavedByShield");
    AimTheBat({0, -400});
    // The limit of 1.9 seconds keeps this fall within the two seconds of immortality.
    Until("state Revive", 1.9);
    Wait(2);
    Penguin().ProcessCharacterDeath(false);
    Penguin().ProcessCharacterDeath(true);
    EXPECT_EQ(deaths, 1);
}

TEST_F(ReviveTest, ARescuedPenguinDropsOntoTheFlyingOneAndFallsOnAfterOneAnimation) {
    StartHigh(false);
    Penguin().SetIsFreezePenguinPosition(true);
    auto& rescued = *Instantiate(Templates::Define("rescued", ParseYaml(R"(
position: [0, 60, -10]
SkeletonAnimation: {skeleton: penguin, animation: held, loop: true}
AnimatorHandler: {skeletonAnimation: .}
RescuedPenguin: {characterAnimatorHandler: .})")))
                         .GetComponent<RescuedPenguin>();
    rescued.Initialize(Stage());
    // Updates run at the end of each frame. The rescued penguin starts 10 above the frozen one:
    // after 0.25 seconds it is still on its way, after 0.5 they have met.
    FrameLoop::OnFrameEnd.Add(&rescued, [&] { rescued.UpdateCharacter(Time::Delta()); });

    Wait(0.25);
    EXPECT_EQ(rescued.PenguinState(), RescuedPenguinState::FlyDown);
    Wait(0.25);
    EXPECT_EQ(rescued.PenguinState(), RescuedPenguinState::Collision);
    EXPECT_THAT(rescued.GetTransform().Position(), IsNear(Position(), 0.01));
    Wait(4);
    EXPECT_THAT(rescued.GetTransform().Position(), IsNear(Position() - Vector2(0, 20), 0.01));
}

TEST_F(ReviveTest, AReleaseHeldAtADeathDoesNotSteerTheNextRevive) {
    StartHigh(true);
    Until("state SavedByShield");
    AimTheBat({400, 0});
    // Death comes between the release and the strike, so the stretch to the right is still
    // pending. The next strike must give -400 / 20 = -20, with nothing left of the +20.
    Penguin().ProcessCharacterDeath(true);
    AcceptOffer();
    AimTheBat({-400, 0});
    ASSERT_TRUE(RunUntilStrike());
    EXPECT_THAT(Velocity(), IsNear(Vector2(-20, 0), 0.01));
}

}  // namespace
