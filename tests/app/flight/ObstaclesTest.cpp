/*
 * Throws the penguin at one kind of obstacle after another and checks speed, pose, death and
 * analytics. The fixture's constructor already starts a flight, so each test begins in the air
 * with one throw recorded. Most tests then build an obstacle, place the penguin with Shoot and run
 * until the hit counter of that type rises. Where the obstacle should act by itself, the penguin
 * is parked first. Tests that repeat a case on one spot destroy the obstacle before building the
 * next.
 */
#include "app/flight/FlightTest.h"
#include "assets/Yaml.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Templates.h"
#include "flight/announcers/AnnouncerText.h"
#include "flight/announcers/MicroAnnouncer.h"
#include "flight/characters/CollisionObjectInfo.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/obstacles/ObstacleAnnouncer.h"
#include "flight/obstacles/ObstacleCoin.h"
#include "flight/obstacles/ObstacleSpikes.h"
#include "flight/obstacles/ObstacleStickyWall.h"
#include "flight/obstacles/ObstacleTrampoline.h"
#include "flight/obstacles/ObstacleWater.h"
#include "flight/obstacles/decorations/ObstacleDecorationSliced.h"
#include "flight/obstacles/gun/Cannonball.h"
#include "flight/obstacles/gun/ObstacleGun.h"
#include "flight/obstacles/movement/ObstacleBehaviourMove.h"
#include "flight/obstacles/movement/ObstacleBehaviourRotate.h"
#include "flight/obstacles/movement/ObstacleBehaviours.h"
#include "flight/obstacles/tutorials/ObstacleFlyTutorial.h"
#include "frame/util/StuffUtility.h"
#include "gui/toolkit/vx2dSprite.h"
#include "meta/statistics/StatisticsManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum ObstacleTypes;

class ObstaclesTest : public FlightTest {
protected:
    ObstaclesTest() { StartFlying(); }

    static ObstacleDescription Moving(ObstacleTypes type, Vector2 from, Vector2 distance, float time,
                                      std::string record = "", bool isRevers = true) {
        // The 0.5 is the rest in seconds between sweeps. With isRevers false the obstacle does not
        // come back but goes on by the same distance each time.
        const BehaviourMoveInfo move{{BehaviourType::Move, time, 0.5f, Curve::Linear(), isRevers}, distance};
        return {{from, 0}, Vector3(0), type, std::move(record), BehaviourType::Move, Json(move)};
    }
    /// Round and round, `time` seconds to a turn.
    static ObstacleDescription Turning(ObstacleTypes type, Vector2 center, float time, std::string record) {
        const BehaviourRotateInfo spin{{BehaviourType::Rotate, time}, 360};
        return {{center, 0}, Vector3(0), type, std::move(record), BehaviourType::Rotate, Json(spin)};
    }
    /// Out of harm's way, for tests of what obstacles do by themselves.
    static void ParkPenguin() {
        // Other tests rely on this spot: the turning spikes reach it from above, and a gun at the
        // same height fires at it. Freezing comes last, after the penguin has been put in place.
        Shoot({-4, 10}, {0, 0});
        Penguin().SetIsFreezePenguinPosition(true);
    }
    static std::vector<Cannonball*> Shells() { return Scene::FindAll<Cannonball>(); }
    static std::string AnnouncerPose() { return Pose(*Scene::FindAll<AnnouncerText>().at(0)); }
};

TEST_F(ObstaclesTest, AtFullSpeedThePenguinPassesNoWallAndMissesNoCoin) {
    AddWall({-5.5f, 30, 11, 0.1f});
    // Speeds run from 26 to 58.3 and headings from -67 to 66 degrees. At 60 frames a second the
    // fastest penguin covers nearly a whole unit per frame, about ten times the thickness of the
    // wall above, so a check of end positions alone would miss it. On the steepest slants a side
    // wall is met first, which counts as the same type.
    for (int i = 0; i < 20; ++i) {
        const float speed = 26 + static_cast<float>(i) * 1.7f;
        const Vector2 heading = Rotated({0, 1}, static_cast<float>(i) * 7 - 67);
        const Vector2 from{0, 25};
        // Only grazed: the two radii add up to 1.
        const Ref<ObstacleBase> coin = Add(Coin, from + heading * 2.0f + Rotated(heading, 90) * 0.9f);
        Shoot(from, heading * speed);
        ASSERT_TRUE(RunUntilHit(BackgroundForm)) << i;
        Wait(0.1);
        EXPECT_FALSE(coin) << i;
        EXPECT_LT(std::abs(Position().x), WallFace) << i;
        EXPECT_LT(Position().y, 30) << i;
    }
    // Twenty coins at 5 apiece.
    EXPECT_EQ(Stage().TotalCoinsCollected(), 100);
}

TEST_F(ObstaclesTest, BouncesCountUpWordsOfPraiseWhichGoBackToTheirPool) {
    std::vector<std::string> words;
    for (int bounce = 0; bounce < 7; ++bounce) {
        Shoot({4, 15}, {10, 10});
        ASSERT_TRUE(RunUntilHit(BackgroundForm));
        EXPECT_NEAR(Velocity().x, -5.5, 0.1);
        const auto shown = Scene::FindAll<MicroAnnouncer>();
        ASSERT_EQ(shown.size(), 1u);
        const auto& sprite = *shown[0]->GetObject().GetComponentInChildren<vx2dSprite>();
        // sizeof counts the closing zero, so 16 characters go: the 15 of the prefix and the
        // separator after it. What is left is the number.
        words.push_back(sprite.CurrentSprite()->name.substr(sizeof "micro_announcer"));
        Wait(0.2);
        EXPECT_EQ(sprite.GetColor().a, 1) << "also a word that has faded before";
        // Together with the 0.2 s above, this gives the word one second to vanish. If it were
        // still in the scene, the next bounce would find two.
        Wait(0.8);
    }
    EXPECT_THAT(words, ElementsAre("0", "1", "2", "3", "4", "5", "0"));
}

TEST_F(ObstaclesTest, TheFinishCatchesThePenguinAtAnySpeedAndEndsTheMatch) {
    Add(Moving(Finish, {0, 40}, {3, 3}, 1));
    // At 90 units a second the penguin moves 1.5 units per frame.
    Shoot({4, 30}, {0, 90});
    ASSERT_TRUE(RunUntilHit(Finish));
    Aim({0, 400}, 0.5);
    Release();
    // A swipe after the catch must not tear the penguin loose.
    EXPECT_THAT(flings, IsEmpty());
    // The place is 2 above the point where the finish was built, not somewhere along its sweep.
    EXPECT_THAT(Position(), IsNear(Vector2(0, 42), 0.01));
    EXPECT_EQ(AnnouncerPose(), "StageClear");
    EXPECT_EQ(Stage().CurrentStageLevelState(), StageLevelStates::Flying);
    // The match still counts as flying half a second after the catch; the result has to follow
    // within another 0.7 s.
    Until("state ResultWin", 0.7);
    EXPECT_EQ(hits[Finish], 1);
}

TEST_F(ObstaclesTest, ATrampolineShootsAtItsPointWithItsPowerFromEveryPart) {
    // Each case holds the pad's angle, the offset of the landing from its centre, the power and
    // the expected pose.
    const std::tuple<float, float, float, const char*> cases[] = {
        {0, -1.1f, 20, "DipLeft"}, {0, 0, 26, "DipCenter"}, {0, 1.1f, 22, "DipRight"}, {-35, 0, 24, "DipCenter"}};
    for (const auto& [angle, offset, power, dip] : cases) {
        const Vector2 pad{0, 15};
        const Ref<ObstacleBase> trampoline = Add(Trampoline, pad, angle, Json(TrampolineInfo{power, {0, 8, 0}}));
        // Start and velocity turn with the pad, so the tilted case is the same landing seen in the
        // pad's own frame.
        Shoot(pad + Rotated({offset, 1.5f}, angle), Rotated({0, -12}, angle));
        ASSERT_TRUE(RunUntilHit(Trampoline));
        Wait(0.05);
        // The target is 8 above the pad and the penguin leaves from about 0.8, hence 7.2. For
        // offset -1.1 and power 20 the direction (1.1, 7.2) gives a velocity of about (3.0, 19.8).
        EXPECT_THAT(Velocity(), IsNear(Rotated(Normalized(Vector2(-offset, 7.2f)), angle) * power, 0.8));
        EXPECT_EQ(Pose(*trampoline), dip);
        const float climb = Velocity().y;
        Wait(0.1);
        // A loss of 0.98 in 0.1 s is gravity of 9.8 and nothing else.
        EXPECT_NEAR(climb - Velocity().y, 0.98, 0.1) << "the pull is over";
        Destroy(trampoline->GetObject());
    }
}

TEST_F(ObstaclesTest, AMovingTrampolineShootsJustAsHard) {
    // The pad moves at 3 units a second sideways, up or down. The tolerance of 1.5 is half of
    // that, so a shot that took on the pad's own speed would fail.
    for (const Vector2& distance : {Vector2(3, 0), Vector2(0, 3), Vector2(0, -3)}) {
        const auto trampoline = Add(Moving(Trampoline, {0, 15}, distance, 1, Json(TrampolineInfo{22, {0, 8, 0}})));
        Shoot({0.5f, 17.5f}, {0, -12});
        ASSERT_TRUE(RunUntilHit(Trampoline));
        Wait(0.05);
        EXPECT_NEAR(Velocity().y, 22, 1.5) << distance.x << ", " << distance.y;
        Destroy(trampoline->GetObject());
    }
}

TEST_F(ObstaclesTest, AStickyWallCarriesThePenguinUntilAHeavierFling) {
    const auto wall = Add(Moving(StickyWall, {3, 15}, {-2, 3}, 2, Json(ObstacleStickyWallInfo{{100, 400}})));
    Shoot({1, 15}, {20, 3});
    ASSERT_TRUE(RunUntilHit(StickyWall));
    Wait(0.3);
    // Measured from the wall, so that the wall's own motion drops out and only slipping shows.
    const auto grip = [&] { return Position() - Vector2(wall->GetTransform().Position()); };
    const Vector2 firstGrip = grip();
    EXPECT_NEAR(firstGrip.x, -1.05, 0.1);
    // Four seconds cover the sweep of 2 s, the rest and most of the way back.
    for (int i = 0; i < 8; ++i) {
        Wait(0.5);
        EXPECT_THAT(grip(), IsNear(firstGrip, 0.3));
        EXPECT_EQ(Pose(Penguin()), "Stuck");
    }

    Aim({-60, 400});
    const float start = Position().y;
    Release();
    ASSERT_TRUE(RunUntil([] { return Velocity().y < 0; }));
    // In free flight a pull this long gives 20 units a second, which under a gravity of 9.8 would
    // climb about 20. Reaching only half of that is what makes this fling the heavier one.
    EXPECT_NEAR(Position().y - start, 10, 0.5);
    EXPECT_EQ(Pose(Penguin()), "Fly");
}

TEST_F(ObstaclesTest, ASpinningStickyWallKeepsItsFirstGrip) {
    const auto wall = Add(Turning(StickyWall, {0, 15}, 1.5f, Json(ObstacleStickyWallInfo{{100, 400}})));
    Shoot({-2, 16}, {20, 0});
    ASSERT_TRUE(RunUntilHit(StickyWall));
    Wait(0.5);
    // In the wall's local space, because a mere difference of positions would turn with the wall.
    const auto grip = [&] { return wall->GetTransform().ToLocal({Position(), 0}); };
    const Vector2 firstGrip = grip();
    // Well over two turns of 1.5 s each.
    Wait(3.5);
    EXPECT_THAT(grip(), IsNear(firstGrip, 0.3));
}

TEST_F(ObstaclesTest, SnowIsGoodForOneBounce) {
    const auto snow = Add(SnowPlatform, {0, 12});
    Shoot({0, 14}, {0, -10});
    ASSERT_TRUE(RunUntilHit(SnowPlatform));
    // Falling at 10 or a little more, the penguin keeps roughly three quarters of its speed. The
    // platform is gone by the end of the same wait.
    EXPECT_NEAR(Velocity().y, 7.6, 0.3);
    EXPECT_FALSE(snow);
}

TEST_F(ObstaclesTest, SpikesComeInWholeTilesAndKillAlsoWhileTheyTurn) {
    // A tile is 102 pixels wide, and the count is rounded with halves going to the even number:
    // 255 is 2.5 tiles and gives 2, 357 is 3.5 and gives 4, 51 is 0.5 and gives none. The height
    // stays 1.13 whatever the record says.
    for (const auto& [width, tiles] : {std::pair(250.0f, 2), {255.0f, 2}, {260.0f, 3}, {357.0f, 4}, {51.0f, 0}}) {
        const auto row = Add(Spikes, {0, 100}, 0, Json(ObstacleSpikesInfo{{width, 1}}));
        EXPECT_THAT(row->GetComponent<BoxCollider2D>()->Size(), IsNear(Vector2(1.02 * tiles, 1.13), 1e-4)) << width;
    }

    ParkPenguin();
    // Four tiles reach 2.04 from the centre, and the parked penguin is 2 below it. Lying flat the
    // row misses, but after a quarter turn, at 0.5 s, it points straight down. So there is no
    // death at 0.15 s and there must be a hit within the next 0.5 s.
    Add(Turning(Spikes, {-4, 12}, 2, Json(ObstacleSpikesInfo{{408, 113}})));
    Wait(0.15);
    EXPECT_FALSE(IsDead());
    ASSERT_TRUE(RunUntilHit(Spikes, 0.5));
    Wait(0.1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Pose(Penguin()), "Dead");
    EXPECT_THAT(Reported("match_lost", "death_type"), ElementsAre(AnalyticsValue("Spikes")));

    const Vector2 grave = Position();
    Wait(3);
    EXPECT_THAT(Position(), IsNear(grave, 1)) << "the spikes may push it aside, but it does not drift";
}

TEST_F(ObstaclesTest, ShellsFlyStraightFromAMovingGunAndEndAtAWall) {
    ParkPenguin();
    Add(Coin, {2, 15.3f});
    Add(Moving(Gun, {-3, 15}, {0, 4}, 4, Json(GunInfo{2, 6, 0})));
    for (int shot = 0; shot < 2; ++shot) {
        ASSERT_TRUE(RunUntil([] { return !Shells().empty(); }, 2));
        Frame();
        const Ref<Cannonball> shell = Shells()[0];
        const Vector2 start = shell->GetTransform().Position();
        EXPECT_NEAR(start.x, -1.75, 0.25);
        Wait(1);
        // The shell covers 6 units in a second and keeps its height, although the gun climbs 1
        // unit in that time.
        EXPECT_THAT(shell->GetTransform().Position(), IsNear(start + Vector2(6, 0), 0.11));
        // From about x = 4.25 another 0.3 s would carry the shell 1.8 further, past the wall face
        // at 5.5, so by now it has to be gone.
        Wait(0.3);
        EXPECT_THAT(Shells(), IsEmpty());
    }
    EXPECT_EQ(deaths, 0);
}

TEST_F(ObstaclesTest, AGunIsHarmlessButItsShellKills) {
    // Turned by 180 degrees, the gun faces left, towards the parking spot at its own height.
    Add(Gun, {3, 10}, 180, Json(GunInfo{3, 5, 0}));
    Shoot({3, 11.6f}, {0, -8});
    ASSERT_TRUE(RunUntilHit(Gun));
    EXPECT_GT(Velocity().y, 4);
    ParkPenguin();
    EXPECT_EQ(deaths, 0);

    // A shell's hit is counted under the type of its gun, so this second hit is the shell reaching
    // the parked penguin.
    ASSERT_TRUE(RunUntilHit(Gun));
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(Shells(), IsEmpty());
    EXPECT_THAT(Reported("match_lost", "death_type"), ElementsAre(AnalyticsValue("gun")));
}

TEST_F(ObstaclesTest, ACageAndAnAnnouncerLetThePenguinThroughAndWorkOnce) {
    const auto cage = Add(Moving(Cage, {0, 14}, {0.5f, 0}, 1));
    const auto line = Add(Announcer, {0, 17}, 0, Json(AnnouncerInfo{AnnouncerType::Greate}));
    Shoot({0, 10}, {0, 20});
    ASSERT_TRUE(RunUntilHit(Announcer));
    // Gravity alone brings 20 down to about 16 over these 7 units, so neither the cage nor the
    // line may have slowed the penguin.
    EXPECT_GT(Velocity().y, 15);
    EXPECT_FALSE(line);
    ParkPenguin();
    Wait(1);
    EXPECT_EQ(AnnouncerPose(), "Great");
    EXPECT_GT(cage->GetTransform().Position().y, 22);
    Wait(4.2);
    EXPECT_FALSE(cage);
    // The cage lies below the line and was passed on the way, which is why it needs no wait of its
    // own.
    EXPECT_EQ(hits[Cage], 1);
}

TEST_F(ObstaclesTest, WaterSplashesAndItsWakeFollowsThePenguinUntilItLeaves) {
    const SceneObject& pool = Instantiate(Templates::Define("pool", ParseYaml(R"(
position: [0, 15]
BoxCollider2D: {size: [11, 4], isTrigger: true}
ObstacleWater: {particleCollisionTransform: .})")));
    // The pool spans y from 13 to 17. The penguin is still inside after 0.3 s, when the wake is
    // checked, and well above it after 0.7 s.
    Shoot({-3, 13}, {6, 12});
    Until("sound splash", 0.1);
    // Asks for a second splash right after the first, so the last check also shows that repeated
    // calls leave no wake behind.
    pool.GetComponent<ObstacleWater>()->PlayWaterSplash(Penguin());
    Wait(0.2);
    const auto* wake = pool.GetComponentInChildren<ParticleSystemHandler>();
    ASSERT_NE(wake, nullptr);
    EXPECT_NEAR(wake->GetTransform().Position().x, Position().x, 0.01);
    Wait(0.4);
    EXPECT_EQ(pool.GetComponentInChildren<ParticleSystemHandler>(), nullptr);
}

TEST_F(ObstaclesTest, TheLessonStopsTimeUntilAFlingMatchesItsArrow) {
    Add(FlyTutorial, {0, 15}, 0, Json(FlyTutorialDescription{{{13, 1}}, {4, 7}}));
    Shoot({0, 12}, {0, 12});
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }));
    Wait(0.1);
    // The target is given relative to the lesson: (0, 15) plus (4, 7) is (4, 22).
    const Vector2 toTarget = Normalized(Vector2(4, 22) - Position());

    // The first is long enough but 6 degrees off, the second points exactly right but is too
    // short. The accepted one below has 4 degrees and 290 pixels.
    for (const Vector2& bad : {Rotated(toTarget, 6) * 400.0f, toTarget * 270.0f}) {
        Aim(bad);
        Release();
        Wait(0.5);
        EXPECT_EQ(Time::Scale(), 0);
    }
    Aim(Rotated(toTarget, -4) * 290.0f);
    Release();
    // The fling snaps to the lesson: it goes exactly towards the target at 20, although a pull of
    // 290 pixels would otherwise give 14.5 along the swipe.
    EXPECT_THAT(Velocity(), IsNear(toTarget * 20.0f, 0.01));
    EXPECT_THAT(Reported("tutorial_trace_use", "value"),
                ElementsAre(AnalyticsValue(0), AnalyticsValue(0), AnalyticsValue(1)));

    Wait(1.05);
    EXPECT_EQ(Time::Scale(), 1);
    // The lesson is over, so an ordinary fling works again, at a twentieth of the pull.
    Aim({-200, 0});
    Release();
    EXPECT_THAT(Velocity(), IsNear(Vector2(-10, 0), 0.01));
}

TEST_F(ObstaclesTest, MovementGoesToAndFroOrStepsOnAndRestsAfterEachSweep) {
    ParkPenguin();
    const auto shuttle = Add(Moving(Coin, {0, 50}, {4, 0}, 1));
    const auto climber = Add(Moving(Coin, {0, 60}, {0, 5}, 1, "", false));
    // With a sweep time of 0 the whole distance is covered in one jump, followed by the usual
    // rest.
    const auto jumper = Add(Moving(Coin, {0, 80}, {2, 0}, 0));
    Wait(0.25);
    EXPECT_EQ(jumper->GetTransform().Position().x, 2);

    // The waits add up, with the 0.25 s above, to 0.5, 1.25, 2.05 and 2.8 s: halfway, resting at
    // the end, halfway through the second sweep and resting again. In that second sweep the
    // shuttle returns while the climber goes on from 65 to 70.
    const std::tuple<double, float, float> course[] = {{0.25, 2, 62.5f}, {0.75, 4, 65}, {0.8, 2, 67.5f}, {0.75, 0, 70}};
    for (const auto& [seconds, x, y] : course) {
        Wait(seconds);
        EXPECT_THAT(shuttle->GetTransform().Position(), IsNear(Vector2(x, 50), 0.15));
        EXPECT_THAT(climber->GetTransform().Position(), IsNear(Vector2(0, y), 0.2));
    }
}

TEST_F(ObstaclesTest, WithoutAPenguinAnObstaclePlaysOnlyItsOwnPartOfAContact) {
    ParkPenguin();
    int paid = 0;
    ObstacleCoin::OnCoinGained.Add([&](int count) { paid += count; });
    const std::pair<ObstacleTypes, std::string> kinds[] = {
        {Spikes, R"({"spriteDimentions":{"x":204,"y":113}})"},
        {Trampoline, R"({"power":24,"finishLocalPoint":{"x":1,"y":7,"z":0}})"},
        {StickyWall, R"({"spriteDimentions":{"x":120,"y":330}})"},
        {FlyTutorial, R"({"targetPosition":{"x":-2,"y":9},"colliderSize":{"x":11,"y":2}})"},
        {Announcer, R"({"announcerType":2})"},
        {SnowPlatform, ""},
        {Coin, ""},
        {Finish, ""},
        {Gun, R"({"waitTime":1.5,"shootPowerGunCore":7,"shootPowerPenguin":3})"},
        {Cage, ""}};
    for (const auto& [type, record] : kinds) {
        // Built 30 units above the parked penguin, so that no real contact can add to the count.
        const Ref<ObstacleBase> obstacle = Add(type, {0, 40}, 0, record);
        const int before = hits[type];
        EXPECT_NO_THROW(obstacle->EnterCollision(nullptr, {.collider = nullptr})) << EnumName(type);
        EXPECT_NO_THROW(obstacle->ExitCollision(nullptr)) << EnumName(type);
        // A contact is reported even when no penguin is involved.
        EXPECT_EQ(hits[type], before + 1) << EnumName(type);
        if (type == Coin) {
            EXPECT_TRUE(obstacle) << "nobody took it";
        }
    }
    Wait(0.5);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Time::Scale(), 1) << "no lesson without a pupil";
    EXPECT_FALSE(IsDead());
}

TEST_F(ObstaclesTest, AMovementWithoutABodyMovesNothing) {
    SceneObject& post = Instantiate(Templates::Define("post", ParseYaml("position: [1, 30]")));
    const BehaviourRotateInfo spin{{BehaviourType::Rotate, 1}, 90};
    const BehaviourMoveInfo slide{{BehaviourType::Move, 1}, {2, 0}};
    for (const auto& [type, record] :
         {std::pair{BehaviourType::Rotate, Json(spin)}, {BehaviourType::Move, Json(slide)}}) {
        ObstacleBehaviourBase* behaviour = StuffUtility::AddBehaviourComponent(post, type, record);
        ASSERT_NE(behaviour, nullptr);
        // Three steps of 0.4 s go past the period of 1 s, so the end of a sweep is covered too.
        for (int tick = 0; tick < 3; ++tick) EXPECT_NO_THROW(behaviour->UpdateBehaviour(0.4f));
    }
    Wait(0.2);
    EXPECT_THAT(post.GetTransform().Position(), IsNear(Vector2(1, 30), 1e-4));
    EXPECT_EQ(post.GetTransform().EulerAngles().z, 0);
}

TEST_F(ObstaclesTest, EveryRecordSurvivesLoadingAndSaving) {
    const std::pair<ObstacleTypes, std::string> records[] = {
        {Spikes, R"({"spriteDimentions":{"x":204,"y":113}})"},
        {Gun, R"({"waitTime":1.5,"shootPowerGunCore":7,"shootPowerPenguin":3})"},
        {Trampoline, R"({"power":24,"finishLocalPoint":{"x":1,"y":7,"z":0}})"},
        {StickyWall, R"({"spriteDimentions":{"x":120,"y":330}})"},
        {Decoration, R"({"decorationType":7,"spriteName":"deco_skull"})"},
        {DecorationSliced,
         R"({"spriteDimentions":{"x":450,"y":100},"decorationType":8,"spriteName":"deco_snow_wall"})"},
        {FlyTutorial, R"({"targetPosition":{"x":-2,"y":9},"colliderSize":{"x":11,"y":2}})"},
        {Announcer, R"({"announcerType":2})"},
        {Cage, ""}};
    for (const auto& [type, record] : records) {
        const ObstacleDescription written = Moving(type, {1, 90}, {2, 3}, 4, record);
        const ObstacleDescription saved = Add(written)->GetDescription();
        EXPECT_EQ(saved.obstacleTypes, type);
        // The text has to match to the character, so key names, their order and the way numbers
        // are written are all part of the format.
        EXPECT_EQ(saved.additionalInfo, record);
        EXPECT_EQ(saved.behaviourInfo, written.behaviourInfo);
    }
}

}  // namespace
