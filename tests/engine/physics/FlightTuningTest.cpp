// The figures that the stages are laid out by, on bare bodies with the penguin's size and mass.

#include "engine/physics/PhysicsTest.h"
#include "engine/physics/TargetJoint.h"

namespace {

using testing::ElementsAre;
using FlightTuning = PhysicsTest;

// Stops the body and hands it to its joint. With the mass that Ball sets, a step at full force
// adds force * FixedStep / mass, or half the force, to the speed: a force of 20 gives 10 per step
// and reaches 20 in two. Gravity stays off afterwards, so a body that is let go keeps its speed.
void Pull(RigidBody& body, Vector2 point, float force) {
    body.SetGravityScale(0);
    body.SetVelocity({});
    TargetJoint& joint = *body.GetComponent<TargetJoint>();
    joint.SetEnabled(true);
    joint.SetTarget(point);
    joint.SetMaxForce(force);
}

TEST_F(FlightTuning, AThrowPeaksWhereTheStagesExpect) {
    // A rise of 20.3 from 4.5 in 2.03 seconds fits an average speed of 10. Twice the gravity
    // halves both.
    const struct { float gravityScale, peak, seconds; } cases[] = {{1, 24.8f, 2.03f}, {2, 14.6f, 1.02f}};
    for (const auto& [gravityScale, peak, seconds] : cases) {
        RigidBody& ball = Ball({0, 4.5f}, {0, 20});
        ball.SetGravityScale(gravityScale);
        int steps = 0;
        // The cap ends the test for a ball that never stops rising.
        for (; ball.Velocity().y > 0 && steps < 1000; ++steps) RunSteps();
        EXPECT_NEAR(ball.Position().y, peak, 0.02f);
        EXPECT_NEAR(static_cast<float>(steps) * Time::FixedStep, seconds, 0.02f);
        Destroy(ball.GetObject());
    }
}

TEST_F(FlightTuning, ATrampolineSendsTheBallOffAtItsPower) {
    // The boxes join at x -0.5 and 0.5. A ball that lands there can touch two of them, and must
    // still leave at the same speed.
    Put("trampoline", R"(RigidBody: {bodyType: Kinematic}, BoxCollider2D#left: {size: [1, 0.5], offset: [-1, 0]},
        BoxCollider2D#center: {size: [1, 0.5]}, BoxCollider2D#right: {size: [1, 0.5], offset: [1, 0]})");

    for (const float power : {20.0f, 26.0f}) {
        for (const Vector2& approach : {Vector2(0, -2), Vector2(0, -30), Vector2(12, -9), Vector2(-20, -20)}) {
            for (float x = -1.2f; x < 1.3f; x += 0.03f) {
                // Starts back along the approach, so that the ball would touch down at x. Its
                // centre is then at 0.8, the top at 0.25 plus the radius. The small share of x
                // shifts the moment of landing within a step.
                RigidBody& ball = Ball(Vector2(x, 0.8f) - approach * (0.1f + x * 0.01f), approach);
                ProbeOf(ball).onEnter = [&] { Pull(ball, {0, 7.5f}, power); };
                // Without this the joint would go on pulling the ball towards its target.
                ProbeOf(ball).onExit = [&] { ball.GetComponent<TargetJoint>()->SetEnabled(false); };
                RunSteps(25);
                EXPECT_NEAR(glm::length(ball.Velocity()), power, 0.05f)
                    << "at x " << x << " from " << approach.x << ", " << approach.y;
                Destroy(ball.GetObject());
            }
        }
    }
}

TEST_F(FlightTuning, AStickyWallHoldsTheBallWhereItLanded) {
    Put("slime", "position: [3, 0, 0], RigidBody: {bodyType: Kinematic}, CapsuleCollider2D: {size: [1, 5]}");
    RigidBody& ball = Ball({0, 0}, {25, 10});
    ProbeOf(ball).onEnter = [&] { Pull(ball, ProbeOf(ball).point, 10000); };

    RunSeconds(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("ball hit slime"));
    // The wall's side is at 2.5, which leaves the centre 0.55 short of it, at 1.95. The joint
    // pulls towards the point of contact, level with the ball, so it does not slide along the
    // wall.
    EXPECT_THAT(ball.Position(), IsAt(1.95f, ProbeOf(ball).point.y, 0.03f));
    EXPECT_LT(glm::length(ball.Velocity()), 0.01f);
}

TEST_F(FlightTuning, NoSpeedTakesTheBallThroughAWall) {
    // The dent at (2, 0) makes narrow corners, and full restitution keeps the ball from slowing
    // down.
    RigidBody& cell = *Put("cell", R"(RigidBody: {bodyType: Kinematic},
        EdgeCollider2D: {restitution: 1, points: [[-5, -5], [5, -5], [2, 0], [5, 5], [-5, 5], [-5, -5]]})")
                           .GetComponent<RigidBody>();
    RigidBody& ball = Ball({0, 0});

    for (const float speed : {20.0f, 45.0f, 200.0f}) {
        for (float angle = 0; angle < 360; angle += 17) {
            // Changes the velocity alone; the ball goes on from wherever the last direction left
            // it.
            ball.SetVelocity(Rotated({speed, 0}, angle));
            for (int frame = 0; frame < 30; ++frame) {
                cell.MoveRotation(cell.Rotation() + 1);
                RunFrames();
                // Turned back into the cell's own frame, where the outline stays within 5 on both
                // axes.
                const Vector2 inCell = glm::abs(Rotated(ball.Position() - cell.Position(), -cell.Rotation()));
                ASSERT_LT(std::max(inCell.x, inCell.y), 5) << "speed " << speed << ", angle " << angle;
            }
        }
    }
}

TEST_F(FlightTuning, NoSpeedTakesTheBallPastATriggerUnnoticed) {
    Put("coin", "position: [0, 5, 0], CircleCollider2D: {radius: 0.45, isTrigger: true}");
    Put("line", "position: [0, 10, 0], EdgeCollider2D: {points: [[-9, 0], [9, 0]], isTrigger: true}");

    for (const float speed : {20.0f, 45.0f, 200.0f}) {
        for (float start = 0; start < 2; start += 0.13f) {
            // The ball and the coin reach 1 together: one pass grazes it, the other just misses.
            for (const float x : {0.97f, 1.03f}) {
                RigidBody& ball = Ball({x, start}, {0, speed});
                // Enough time for 16 units, which takes the ball well past the line at 10 from any
                // of the starts.
                RunSteps(RoundToInt(16 / speed / Time::FixedStep));
                std::vector<std::string> expected{"ball enter coin", "ball leave coin", "ball enter line",
                                                  "ball leave line"};
                if (x > 1) expected.erase(expected.begin(), expected.begin() + 2);
                EXPECT_EQ(TakeJournal(), expected) << "speed " << speed << " from " << x << ", " << start;
                Destroy(ball.GetObject());
            }
        }
    }
}

}  // namespace
