/*
 * Builds colliders from short YAML texts and checks through queries where they can be found. The
 * 2D shapes are looked up through Physics, the 3D boxes through BoxCollider's own picking along z.
 * Where a test changes a collider and queries it with no step in between, that gap is the point:
 * the query itself has to see the change. Steps run where an odd shape might disturb the
 * simulation.
 */
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Colliders = PhysicsTest;

TEST_F(Colliders, ShapesCoverWhatTheyShould) {
    // The inside and outside points sit close to the outline. In the first case scale makes the
    // box 4 by 1 with its offset at 2, and the turn stands it up from y 0 to 4, so y 3.9 hits and
    // -0.1 misses. The circle takes the larger scale, 3, and is mirrored to x -1: (1.3, 2.3) is
    // 3.25 away and misses. The edge loop is hit on its line but not within. Both polygons have a
    // notch down to (2, 1), and they wind in opposite directions.
    const struct {
        const char* fields;
        Vector2 inside, outside, boundsSize;
    } cases[] = {
        {"rotation: 90, scale: [2, 1, 1], BoxCollider2D: {size: [2, 1], offset: [1, 0]}",
         {0.4f, 3.9f},
         {0, -0.1f},
         {1, 4}},
        {"scale: [-1, 3, 1], CircleCollider2D: {radius: 1, offset: [1, 0]}", {-3.9f, 0}, {1.3f, 2.3f}, {6, 6}},
        {"CapsuleCollider2D: {size: [2, 6]}", {0.9f, 2}, {0.9f, 2.9f}, {2, 6}},
        {"CapsuleCollider2D: {size: [6, 2]}", {2.9f, 0}, {2.9f, 0.9f}, {6, 2}},
        {"CapsuleCollider2D: {size: [2, 2]}", {0.9f, 0}, {0.9f, 0.9f}, {2, 2}},
        {"EdgeCollider2D: {points: [[0, 0], [0, 0], [4, 0], [4, 4], [0, 0]]}", {2, 2}, {3, 1}, {4, 4}},
        {"PolygonCollider2D: {points: [[0, 0], [2, 0], [4, 0], [4, 4], [2, 1], [0, 4], [0, 0]]}",
         {3.8f, 3},
         {2, 2},
         {4, 4}},
        {"PolygonCollider2D: {points: [[2, 1], [4, 4], [4, 0], [0, 0], [0, 4]]}", {0.2f, 3}, {2, 2}, {4, 4}},
    };
    for (const auto& [fields, inside, outside, boundsSize] : cases) {
        SCOPED_TRACE(fields);
        Collider2D* collider = Put("shape", fields).GetComponent<Collider2D>();
        EXPECT_EQ(Physics::OverlapPoint(inside), collider);
        EXPECT_EQ(Physics::OverlapPoint(outside), nullptr);
        EXPECT_THAT(collider->WorldBounds().size, IsAt(boundsSize.x, boundsSize.y, 1e-4f));
        // The next case queries the same area, so this shape must be gone first.
        Destroy(collider->GetObject());
    }
}

TEST_F(Colliders, DegenerateShapesAreNotThere) {
    // Shapes with no width, a negative radius, a huge size, too few points or points on one line
    // must yield no hit. The objects pile up, so one that did appear would fail the later cases
    // too; the first one reported is the culprit.
    for (const char* fields :
         {"BoxCollider2D: {size: [0, 1.13]}", "scale: 0, BoxCollider2D: {}", "BoxCollider2D: {size: [1e30, 1]}",
          "CircleCollider2D: {radius: -1}", "CapsuleCollider2D: {size: [0, 0]}", "EdgeCollider2D: {}",
          "EdgeCollider2D: {points: [[1, 1], [1, 1.001]]}", "PolygonCollider2D: {points: [[0, 0], [1, 1], [2, 2]]}"}) {
        Put("nothing", fmt::format("RigidBody: {{}}, {}", fields));
        RunSteps();
        EXPECT_THAT(Physics::OverlapCircle({}, 9), IsEmpty()) << fields;
    }
}

TEST_F(Colliders, NoOutlineUpsetsTheSimulation) {
    auto& polygon =
        *Put("scribble", "RigidBody: {gravityScale: 0}, PolygonCollider2D: {}").GetComponent<PolygonCollider2D>();
    int solidCount = 0;
    for (int round = 0; round < 600; ++round) {
        // Far from the origin floats are coarse: near 9000 they lie about 0.001 apart, so an
        // outline that reaches 0.02 has few distinct places for its points. The moduli 3, 4, 5 and
        // 11 mix distance, thinness and point count in changing combinations.
        const Vector2 center = Vector2(round % 3 == 0 ? 9000 : round % 3 == 1 ? 200 : 0);
        const Vector2 reach(round % 4 == 0 ? 0.02f : 3, round % 5 == 0 ? 0.02f : 3);
        std::vector<Vector2> points(static_cast<std::size_t>(round % 11));
        for (Vector2& point : points)
            point = center + reach * Vector2(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        polygon.SetPoints(points);
        RunSteps();
        solidCount += !Physics::OverlapCircle(center, 9).empty();
    }
    // Guards against a test that passes because no outline ever became solid. 435 of the 600
    // rounds have three points or more.
    EXPECT_GT(solidCount, 200);
}

TEST_F(Colliders, QueriesSeeEveryChangeAtOnce) {
    SceneObject& object = Put("coin", "layer: Coin, position: [9, 0, 0], CapsuleCollider2D: {isTrigger: true}");
    auto* capsule = object.GetComponent<CapsuleCollider2D>();
    const auto caught = [] { return Physics::OverlapCircle({}, 4, LayerMask::Only(LayerNamed("Coin"))); };

    EXPECT_THAT(caught(), IsEmpty());
    object.GetTransform().SetPosition({5, 0, 0});
    EXPECT_THAT(caught(), IsEmpty());
    // At x 5 a width of 2.2 brings the left side to 3.9, just within the circle of radius 4.
    capsule->SetSize({2.2f, 3});
    EXPECT_THAT(caught(), ElementsAre(capsule));
    object.SetLayer(0);
    EXPECT_THAT(caught(), IsEmpty());
    object.SetLayer(LayerNamed("Coin"));
    EXPECT_THAT(caught(), ElementsAre(capsule));
    Destroy(object);
    EXPECT_THAT(caught(), IsEmpty());
}

TEST_F(Colliders, OneWithoutAShapeOutlivesTheBodyThatItLeft) {
    SceneObject& body = Put("body", "RigidBody: {bodyType: Kinematic}");
    SceneObject& rider = Put("rider", "BoxCollider2D: {size: 0}", &body.GetTransform());
    RunSteps();
    // Leaves the body before that is destroyed, or the rider would go with it. Its collider has no
    // shape at this time, so it must let go of the body without one; SetSize below then builds a
    // shape with the old body gone.
    rider.GetTransform().SetParent(nullptr);
    DestroyImmediate(body);

    auto& box = *rider.GetComponent<BoxCollider2D>();
    box.SetSize({1, 1});
    EXPECT_EQ(Physics::OverlapPoint({0, 0}), &box);
}

TEST_F(Colliders, TouchesPickTheNearestBoxAlongZ) {
    const auto box = [](const char* fields) { return Put("box", fields).GetComponent<BoxCollider>(); };
    // Scaled and turned, this covers x 8 to 12, y 0 to 20 and z -6 to -4. From z -20 it is 14
    // away, and x 12.1 just misses it.
    BoxCollider* button =
        box("position: [10, 0, -5], rotation: 90, scale: 2, BoxCollider: {size: [10, 2, 1], center: [5, 0, 0]}");
    // Flat, yet it can be picked, 20 away from z -20. A reach of 19 therefore finds nothing.
    BoxCollider* panel = box("BoxCollider: {size: [100, 100, 0]}");
    // This one and the next two would be nearer than the button, but have no size, are disabled or
    // are on another layer. The last box lies behind the start of the ray.
    box("position: [10, 19, -9], scale: 0, BoxCollider: {}");
    box("position: [10, 19, -9], BoxCollider: {enabled: false}");
    box("position: [10, 19, -9], layer: 3, BoxCollider: {}");
    box("position: [10, 19, -30], BoxCollider: {}");

    const LayerMask layers = LayerMask::Only(0);
    EXPECT_THAT(BoxCollider::PickAll({10, 19, -20}, 100, layers), ElementsAre(button, panel));
    EXPECT_EQ(BoxCollider::Pick({12.1f, 19, -20}, 100, layers), panel);
    EXPECT_EQ(BoxCollider::Pick({12.1f, 19, -20}, 19, layers), nullptr);
    // The 3D boxes do not exist for the 2D queries.
    EXPECT_EQ(Physics::OverlapPoint({10, 19}), nullptr);
}

}  // namespace
