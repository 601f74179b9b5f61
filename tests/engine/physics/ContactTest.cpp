/*
 * Lets bodies meet solids and triggers, and compares the journal of the ContactProbes with the
 * exact lines expected, order included. A probe notes an event before it runs its reaction, so
 * even a reaction that destroys, disables or throws leaves its line. TakeJournal empties the
 * journal, so a later check in the same test sees just what came after.
 */
#include "engine/physics/PhysicsTest.h"

namespace {

using testing::ElementsAre;
using Contacts = PhysicsTest;

TEST_F(Contacts, ComeOncePerPairWithPointAndNormalFromEitherSideOfAnEdge) {
    // The ball lands on the joint of two segments. The floor is older, yet hears second.
    auto& floor = Put("floor", "EdgeCollider2D: {restitution: 0.55, points: [[-3, 0], [0, 0], [3, 0]]}")
                      .AddComponent<ContactProbe>();
    for (const float side : {1.0f, -1.0f}) {
        RigidBody& ball = Ball({0, 2 * side}, {0, -20 * side});
        RunSteps(20);
        // The ball hears first because Ball sets hearsContactsFirst, which outweighs the greater
        // age of the floor.
        EXPECT_THAT(TakeJournal(),
                    ElementsAre("ball hit floor", "floor hit ball", "ball part floor", "floor part ball"));
        EXPECT_THAT(ProbeOf(ball).point, IsAt(0, 0, 0.02f));
        // The normal points from the other collider towards the listener, so the two sides hear
        // opposite ones.
        EXPECT_THAT(ProbeOf(ball).normal, IsAt(0, side, 1e-3f));
        EXPECT_THAT(floor.normal, IsAt(0, -side, 1e-3f));
        // Restitution 0.55 turns an impact at 20 into a rebound at 11.
        EXPECT_THAT(ball.Velocity(), IsAt(0, 11 * side, 0.01f));
        Destroy(ball.GetObject());
    }
}

TEST_F(Contacts, ExitsComeBeforeEntersAndABodyHearsItsChildren) {
    // Created before the trigger that the cart leaves, so that age alone would put its enter ahead
    // of the leave.
    Put("second", "position: [9, 0, 0], BoxCollider2D: {isTrigger: true}");
    Put("first", "BoxCollider2D: {isTrigger: true}");
    // The collider is on the wheel, which has no body of its own; its events must reach the probe
    // on the cart.
    SceneObject& cart = Put("cart", "RigidBody: {gravityScale: 0}, children: {wheel: {CircleCollider2D: {}}}");
    cart.AddComponent<ContactProbe>();
    RunSteps();
    cart.GetTransform().SetPosition({9, 0, 0});
    RunSteps();
    EXPECT_THAT(TakeJournal(), ElementsAre("cart enter first", "cart leave first", "cart enter second"));
}

TEST_F(Contacts, ListenersMayDestroyDisableAndThrow) {
    // Two colliders on one object: after the first enter destroys the coin, the second must not be
    // reported, and the coin's own probe hears nothing.
    Put("coin", "CircleCollider2D#a: {isTrigger: true}, CircleCollider2D#b: {isTrigger: true}")
        .AddComponent<ContactProbe>();
    Put("cage", "BoxCollider2D: {isTrigger: true}");
    Put("faulty", "BoxCollider2D: {isTrigger: true}").AddComponent<ContactProbe>();
    ProbeOf(Ball({0, 0})).onEnter = [](Collider2D& other) {
        if (other.GetObject().Name() == "coin") Destroy(other.GetObject());
        if (other.GetObject().Name() == "cage") other.SetEnabled(false);
        if (other.GetObject().Name() == "faulty") throw std::runtime_error("broken");
    };
    RunFrames(3);
    // Disabling the cage ends its contact, hence the leave. The throw costs neither the line of
    // the ball nor the turn of the other side. Two more frames add no repeats.
    EXPECT_THAT(TakeJournal(), ElementsAre("ball enter coin", "ball enter cage", "ball enter faulty",
                                           "faulty enter ball", "ball leave cage"));
    EXPECT_THAT(TakeFaults(), ElementsAre("broken"));
}

TEST_F(Contacts, ReshapingAColliderDoesNotRepeatItsContact) {
    SceneObject& floor = Put("floor", "BoxCollider2D: {size: [9, 1]}");
    RigidBody& ball = Ball({0, 1.1f});
    ball.SetGravityScale(1);
    RunSeconds(1);
    // Widens the floor under the resting ball. The shape changes while the two touch, and this
    // must count as the same contact.
    floor.GetTransform().SetLocalScale({2, 1, 1});
    RunSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("ball hit floor"));

    floor.GetComponent<Collider2D>()->SetTrigger(true);
    RunSeconds(1);
    // A solid that turns into a trigger ends the one kind of contact and begins the other. The
    // ball then falls through, which gives the leave.
    EXPECT_THAT(TakeJournal(), ElementsAre("ball part floor", "ball enter floor", "ball leave floor"));
}

TEST_F(Contacts, AShellPassesItsGunAndCoinsButNotAWallEvenInASlowFrame) {
    SceneObject& gun = Put("gun", "layer: Gun, RigidBody: {bodyType: Kinematic}, BoxCollider2D: {}");
    Put("coin", "layer: Coin, position: [2, 0, 0], CircleCollider2D: {isTrigger: true}");
    Put("wall", "layer: Wall, position: [4.05, 0, 0], EdgeCollider2D: {points: [[0, -5], [0, 5]]}");
    SceneObject& shell =
        Put("shell", "layer: Shell, RigidBody: {gravityScale: 0}, CircleCollider2D: {radius: 0.35, isTrigger: true}",
            &gun.GetTransform());
    // Ends the loop below as well. The shell goes inactive while it touches the wall, and no leave
    // follows.
    shell.AddComponent<ContactProbe>().onEnter = [&] { shell.SetActive(false); };

    RigidBody& body = *shell.GetComponent<RigidBody>();
    for (int frame = 0; frame < 10 && shell.IsActiveSelf(); ++frame) {
        // Moves at 9 units per second in the longest frames allowed. The wall is a bare line, so
        // it has to be noticed on the way, not just where a frame ends. The shell, of radius 0.35,
        // reaches it at x 3.7.
        body.MovePosition(body.Position() + Vector2(9 * Time::MaxFrameStep, 0));
        FrameLoop::RunFrame(Time::MaxFrameStep);
    }
    EXPECT_THAT(TakeJournal(), ElementsAre("shell enter wall"));
}

TEST_F(Contacts, AChangeOfLayerActsOnSolidsAtOnce) {
    SceneObject& floor = Put("floor", "layer: Wall, BoxCollider2D: {size: [9, 1]}");
    RigidBody& ball = Ball({0, 1.1f});
    ball.GetObject().SetLayer(LayerNamed("Shell"));
    ball.SetGravityScale(1);
    RunSeconds(1);
    // At rest the ball is at 1.05, the floor's top at 0.5 plus the radius.
    EXPECT_GT(ball.Position().y, 1);

    // The two already touch, so the existing contact has to be dropped too, not just new ones
    // prevented.
    floor.SetLayer(LayerNamed("Gun"));
    RunSeconds(1);
    EXPECT_LT(ball.Position().y, -3);
}

}  // namespace
