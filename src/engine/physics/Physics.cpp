/*
 * Answers which colliders lie in a circle or under a point. Both queries first bring the physics
 * world up to date with the scene, then narrow the fixtures near the area with an exact overlap
 * test.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

std::vector<Collider2D*> Physics::OverlapCircle(Vector2 center, float radius, LayerMask layers) {
    std::vector<Collider2D*> found;
    // Written as a negation so that a NaN radius is turned away as well; zero is allowed and is
    // what OverlapPoint uses.
    if (!IsFinite(center) || !(radius >= 0)) return found;

    PhysicsWorld& world = PhysicsWorld::Instance();
    world.ReadScene();

    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform placed(ToBox2D(center), b2Rot(0));
    for (b2Fixture* fixture : FixturesNear(world.Box2D(), {ToBox2D(center - radius), ToBox2D(center + radius)})) {
        Collider2D& collider = ColliderOf(*fixture);
        if (layers.Contains(collider.GetObject().Layer()) &&
            b2TestOverlap(&circle, 0, fixture->GetShape(), 0, placed, fixture->GetBody()->GetTransform()))
            found.push_back(&collider);
    }
    // A collider can own several fixtures and so be found several times. Sorting by id puts the
    // repeats side by side for `unique`.
    std::ranges::sort(found, {}, &Object::InstanceId);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

Collider2D* Physics::OverlapPoint(Vector2 point, LayerMask layers) {
    const std::vector<Collider2D*> found = OverlapCircle(point, 0, layers);
    if (found.empty()) return nullptr;
    // The smallest z wins; on a tie it is the collider with the lowest id, since `found` is
    // sorted.
    return std::ranges::min(found, {},
                            [](const Collider2D* collider) { return collider->GetTransform().Position().z; });
}
