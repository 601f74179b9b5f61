/*
 * Checks how a RigidBody and its Transform keep each other up to date. Moves asked of the body
 * take effect in the next step, and the transform shows them over the frames; a transform set
 * directly moves the body. The tests tell ball.Position(), which is the body's, from
 * GetTransform().Position(), which is what is shown, and use point queries to see whether the
 * collider came along.
 */
#include "engine/physics/PhysicsTest.h"

namespace {

using Bodies = PhysicsTest;

RigidBody& BodyOf(SceneObject& object) {
    return *object.GetComponent<RigidBody>();
}

TEST_F(Bodies, SlowMotionIsSmoothAndTheOffSwitchKeepsVelocities) {
    RigidBody& ball = Ball({0, 200}, {12, 0});
    Transform& shown = ball.GetTransform();
    Time::SetScale(0.2f);
    RunFrames(5);

    for (int frame = 0; frame < 20; ++frame) {
        const float before = shown.Position().x;
        shown.SetPosition({Vector2(shown.Position()), frame});  // A change of depth alone must not disturb the body.
        RunFrames();
        // Each frame must show an equal part of the way, 0.04 units, although in slow motion a
        // step does not fall in every frame.
        EXPECT_NEAR(shown.Position().x - before, 12 * 0.2f / 60, 1e-4f);
        EXPECT_EQ(shown.Position().z, frame);
    }

    const Vector3 paused = shown.Position();
    Physics::SetSimulating(false);
    RunFrames(7);
    EXPECT_EQ(shown.Position(), paused);
    Physics::SetSimulating(true);
    RunSeconds(1);
    // One second at a scale of 0.2 covers 2.4 units, so the velocity outlasted the pause.
    EXPECT_NEAR(shown.Position().x - paused.x, 12 * 0.2f, 0.1f);
}

TEST_F(Bodies, AMoveArrivesInTheNextStepHoweverFarAndKeepsTheVelocity) {
    for (const BodyType type : {BodyType::Dynamic, BodyType::Kinematic, BodyType::Static}) {
        SCOPED_TRACE(EnumName(type));
        RigidBody& ball = Ball({0, 0}, {0, 3});
        ball.SetBodyType(type);
        ball.SetGravityScale(1);
        ball.MovePosition({20, 1});
        // Position() already gives the target of the move before, so the two add up to x 21.
        ball.MovePosition(ball.Position() + Vector2(1, 0));
        ball.MoveRotation(530);
        // Nothing is shown until a step has run.
        EXPECT_THAT(ball.GetTransform().Position(), IsAt(0, 0, 0));

        RunSteps();
        EXPECT_THAT(ball.Position(), IsAt(21, 1, 0));
        // The body keeps whole turns, while the transform reads 170 below, which is 530 - 360.
        EXPECT_EQ(ball.Rotation(), 530);
        // The jump of 21 units must not turn into speed, and this step adds no gravity either.
        EXPECT_THAT(ball.Velocity(), IsAt(0, 3, 0));
        EXPECT_THAT(Physics::OverlapPoint({21, 1}), ball.GetComponent<Collider2D>());
        RunSteps();
        EXPECT_THAT(ball.GetTransform().Position(), IsAt(21, 1, 0.03f));
        EXPECT_NEAR(ball.GetTransform().EulerAngles().z, 170, 0.01f);
        Destroy(ball.GetObject());
    }
}

TEST_F(Bodies, AKinematicMoveCarriesItsSpeedIntoWhatItHits) {
    RigidBody& bat = BodyOf(Put("bat", "RigidBody: {bodyType: Kinematic}, BoxCollider2D: {}"));
    RigidBody& ball = Ball({2, 0});
    for (int step = 0; step < 60; ++step) {
        // Amounts to 4 units per second. Sixty such moves end at x 2, as checked below, which
        // makes FixedStep 1/120 of a second.
        bat.MovePosition(bat.Position() + Vector2(4 * Time::FixedStep, 0));
        RunSteps();
    }
    // With no further moves the bat stands still, while the ball keeps the 4 that it was given.
    RunSteps(10);
    EXPECT_THAT(ball.Velocity(), IsAt(4, 0, 0.01f));
    EXPECT_THAT(bat.Position(), IsAt(2, 0, 1e-3f));
}

TEST_F(Bodies, OnlyDynamicChildrenStayBehindWhenTheirParentMoves) {
    SceneObject& wall = Put("wall", R"(position: [0, 100, 0], RigidBody: {bodyType: Kinematic}, children: {
        ledge: {position: [1, 0, 0], BoxCollider2D: {size: [0.2, 0.2]}},
        gun: {position: [2, 0, 0], RigidBody: {bodyType: Kinematic}, BoxCollider2D: {size: [0.2, 0.2]}, children: {
            shell: {position: [1, 0, 0], RigidBody: {gravityScale: 0}, CircleCollider2D: {radius: 0.1}}}}})");
    // Compares both the transform and the collider, as one could follow without the other.
    const auto expectAt = [&](const char* name, Vector2 place) {
        SceneObject& object = *wall.FindDescendant(name);
        EXPECT_THAT(object.GetTransform().Position(), IsAt(place.x, place.y, 2e-3f)) << name;
        EXPECT_EQ(Physics::OverlapPoint(place), object.GetComponent<Collider2D>()) << name;
    };

    for (int frame = 1; frame <= 90; ++frame) {
        // Ends at (0, 110) with a quarter turn, which puts the ledge, 1 unit out, at (0, 111) and
        // the gun at (0, 112). The shell is dynamic and stays at (3, 100), although it is a child
        // of the gun.
        BodyOf(wall).MovePosition({0, 100 + static_cast<float>(frame) / 9.0f});
        BodyOf(wall).MoveRotation(static_cast<float>(frame));
        // Not a whole number of steps, so moves and steps fall out of time with each other.
        FrameLoop::RunFrame(0.013);
    }
    RunFrames(2);
    expectAt("ledge", {0, 111});
    expectAt("gun", {0, 112});
    expectAt("shell", {3, 100});

    // Set through the transform rather than the body; the gun keeps its turned offset and lands at
    // (-7, 2).
    wall.GetTransform().SetPosition({-7, 0, 0});
    RunFrames();
    expectAt("gun", {-7, 2});
    expectAt("shell", {3, 100});
}

TEST_F(Bodies, AHeldBodyFollowsItsTransformAndFliesFromThere) {
    RigidBody& ball = Ball({0, -15});
    ball.SetGravityScale(1);
    ball.SetBodyType(BodyType::Kinematic);
    // A kinematic body does not fall, whatever its gravity scale.
    RunSeconds(2);
    ball.GetTransform().SetPosition({1, 4.5f, -10});
    ball.GetTransform().SetEulerAngles({0, 0, 20});
    RunFrames();
    EXPECT_THAT(ball.GetTransform().Position(), IsAt(1, 4.5f, 0));

    ball.SetBodyType(BodyType::Dynamic);
    ball.SetVelocity({0, 20});
    ball.GetTransform().SetEulerAngles({});
    RunSteps(120);
    // 120 steps are one second: 4.5 plus 20 of flight, less about 4.95 of fall.
    EXPECT_THAT(ball.Position(), IsAt(1, 19.55f, 0.01f));
    EXPECT_NEAR(ball.Rotation(), 0, 1e-3f);
}

TEST_F(Bodies, FrictionSpinsABodyUnlessItsRotationIsFrozen) {
    Put("floor", "BoxCollider2D: {size: [99, 1], friction: 1}");
    for (const bool isFrozen : {false, true}) {
        RigidBody& ball = Ball({0, 1.1f}, {5, 0});
        ball.SetGravityScale(1);
        ball.SetRotationFrozen(isFrozen);
        ball.GetComponent<Collider2D>()->SetFriction(1);
        RunSeconds(1);
        // A ball that can turn rolls clockwise to the right and keeps moving; a frozen one slides
        // until friction stops it.
        EXPECT_EQ(ball.Rotation() < -90, !isFrozen);
        EXPECT_EQ(ball.Velocity().x < 0.01f, isFrozen);
        Destroy(ball.GetObject());
    }
}

TEST_F(Bodies, CollidersOutliveTheirBodyAndRejoinIt) {
    RigidBody& ball = Ball({0, 0}, {60, 0});
    RunSteps(2);
    ball.SetEnabled(false);
    const Vector2 left = ball.GetTransform().Position();
    RunSteps(20);
    // Without its body the collider stays where it was, and can still be found there.
    EXPECT_TRUE(Physics::OverlapPoint(left));

    ball.SetEnabled(true);
    RunSteps(20);
    EXPECT_FALSE(Physics::OverlapPoint(left));
    // The velocity was kept as well: 20 steps at 60 units per second make 10 units.
    EXPECT_TRUE(Physics::OverlapPoint(left + Vector2(10, 0)));
}

TEST_F(Bodies, NumbersThatAreNoneAreIgnored) {
    RigidBody& ball = Ball({1, 2});
    RunSteps();
    ball.SetVelocity({NAN, 0});
    ball.MovePosition({0, INFINITY});
    ball.MoveRotation(NAN);
    ball.GetTransform().SetPosition({NAN, 0, 0});
    RunFrames(2);
    // The NaN written to the transform is replaced too, by the place that the body still has.
    EXPECT_THAT(ball.GetTransform().Position(), IsAt(1, 2, 0));
}

}  // namespace
