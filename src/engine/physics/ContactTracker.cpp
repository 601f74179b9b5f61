/*
 * Turns the contacts and trigger overlaps of a physics step into enter and exit calls. Note
 * gathers solid contacts while the step runs, and Collect adds what touches once it is over; both
 * fill `touching`, where the first record of a pair is kept. Deliver compares that map with
 * `touchedBefore`, moves it there and passes the differences to Tell. Collect has to run before
 * Deliver, or pairs that still touch would be reported as ended.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>

#include "engine/core/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"

namespace {

// Orders the two bodies by address, so that a pair gives the same set entry whichever fixture
// Box2D lists first.
std::pair<const b2Body*, const b2Body*> BodiesOf(const b2Contact& contact) {
    return std::minmax({contact.GetFixtureA()->GetBody(), contact.GetFixtureB()->GetBody()}, std::less());
}

bool Overlap(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

// Follows both shapes from the start of their sweeps (0) to the end (1). Shapes that already
// overlap at the start count as met too, which is why SweepForTriggers asks this only for pairs
// that did not touch before.
bool MetOnTheWay(const b2Fixture& a, const b2Sweep& pathOfA, const b2Fixture& b, const b2Sweep& pathOfB) {
    b2TOIInput input;
    input.proxyA.Set(a.GetShape(), 0);
    input.proxyB.Set(b.GetShape(), 0);
    input.sweepA = pathOfA;
    input.sweepB = pathOfB;
    input.tMax = 1;

    b2TOIOutput output;
    b2TimeOfImpact(&output, &input);
    return output.state == b2TOIOutput::e_touching || output.state == b2TOIOutput::e_overlapped;
}

}  // namespace

// Called from BeginContact during the step and again from Collect. A pair noted twice keeps the
// point and normal of its first record.
void ContactTracker::Note(b2Contact& contact) {
    bodiesInTouch.insert(BodiesOf(contact));
    AddSolid(contact, *contact.GetManifold());
}

void ContactTracker::Collect(b2World& world) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) Note(*contact);
    }

    // A ball that hits one part of a body and slides on to the next has hit both now; Box2D would say so a step later.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Only contacts between bodies that already touch elsewhere are evaluated again, at the
        // transforms the step ended with. This needs the first loop to be complete, since
        // `bodiesInTouch` must hold the touching pairs by then.
        const auto bodies = BodiesOf(*contact);
        if (contact->IsTouching() || !bodiesInTouch.contains(bodies)) continue;
        b2Manifold manifold;
        contact->Evaluate(&manifold, contact->GetFixtureA()->GetBody()->GetTransform(),
                          contact->GetFixtureB()->GetBody()->GetTransform());
        if (manifold.pointCount > 0) AddSolid(*contact, manifold);
    }
    // Cleared here so that the next step's BeginContact calls start from an empty set.
    bodiesInTouch.clear();

    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            SweepForTriggers(world, *fixture);
    }
}

void ContactTracker::Deliver() {
    // Marks the pairs that begin in this step. The next loop carries such a pair over once if it
    // is gone a step later: a graze in step 5 enters in 5, is carried through 6 with the mark
    // cleared, and exits in 7. Triggers are not carried.
    for (auto& [key, touch] : touching) touch.isNew = !touchedBefore.contains(key);
    for (auto& [key, touch] : touchedBefore) {
        if (std::exchange(touch.isNew, false) && !touch.isTrigger) touching.try_emplace(key, touch);
    }

    const std::vector<Touch> ended = Difference(touchedBefore, touching);
    const std::vector<Touch> begun = Difference(touching, touchedBefore);
    // The maps change over before the first listener runs, and the calls work from the copies in
    // `ended` and `begun`.
    touchedBefore = std::exchange(touching, {});

    for (const Touch& touch : ended) Tell(touch, false);
    for (const Touch& touch : begun) Tell(touch, true);
}

// The smaller id comes first, so (7, 3) and (3, 7) are one key. Because the trigger flag is part
// of it, a touching pair that turns from solid to trigger ends as one kind and begins as the
// other.
ContactTracker::Key ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
    return {std::min(a.InstanceId(), b.InstanceId()), std::max(a.InstanceId(), b.InstanceId()),
            a.IsTrigger() || b.IsTrigger()};
}

std::vector<ContactTracker::Touch> ContactTracker::Difference(const std::map<Key, Touch>& from,
                                                              const std::map<Key, Touch>& without) {
    std::vector<Touch> touches;
    for (const auto& [key, touch] : from) {
        if (!without.contains(key)) touches.push_back(touch);
    }
    // Moves urgent touches to the front; being stable, it leaves the order by instance id intact
    // within both groups.
    std::stable_partition(touches.begin(), touches.end(), std::mem_fn(&Touch::isUrgent));
    return touches;
}

void ContactTracker::Tell(const Touch& touch, bool hasBegun) {
    // An earlier listener may have taken either side out of play.
    if (!IsLive(touch.first) || !IsLive(touch.second)) return;
    // An enter needs both colliders in play, while an exit still goes out for one that was
    // switched off.
    if (hasBegun && !(touch.first->IsActiveAndEnabled() && touch.second->IsActiveAndEnabled())) return;

    const auto tellSide = [&](Collider2D& own, Collider2D& other, Vector2 normal) {
        std::vector<Component*> components = own.GetObject().GetComponents<Component>();
        // The body's object is added only when it is not the collider's own, otherwise its
        // listeners would be called twice.
        if (own.rigidBody && &own.rigidBody->GetObject() != &own.GetObject())
            std::ranges::copy(own.rigidBody->GetObject().GetComponents<Component>(), std::back_inserter(components));

        // The list is copied into Refs because a listener may destroy components that are still
        // waiting for their turn. Both colliders are checked again before each call for the same
        // reason.
        for (const Ref<Component>& component : std::vector<Ref<Component>>(components.begin(), components.end())) {
            auto* listener = dynamic_cast<ContactListener*>(component.Get());
            if (!listener || !component->IsActiveAndEnabled() || !touch.first || !touch.second) continue;
            Guarded([&] {
                if (touch.isTrigger) return hasBegun ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
                return hasBegun ? listener->OnContactEnter({other, touch.point, normal})
                                : listener->OnContactExit(other);
            });
        }
    };
    tellSide(*touch.first, *touch.second, touch.normal);
    if (touch.first && touch.second) tellSide(*touch.second, *touch.first, -touch.normal);
}

void ContactTracker::Add(Collider2D& a, Collider2D& b, Vector2 point, Vector2 normalFromB) {
    const auto isUrgent = [](const Collider2D& collider) {
        return collider.rigidBody && collider.rigidBody->HearsContactsFirst();
    };
    // Swaps the sides so that an urgent one is `first`, and flips the normal to match. The swapped
    // call cannot swap back, because its `a` is urgent.
    if (isUrgent(b) && !isUrgent(a)) return Add(b, a, point, -normalFromB);
    touching.try_emplace(KeyOf(a, b), Touch{a, b, isUrgent(a), a.IsTrigger() || b.IsTrigger(), point, normalFromB});
}

void ContactTracker::AddSolid(b2Contact& contact, const b2Manifold& manifold) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    b2WorldManifold inWorld;
    inWorld.Initialize(&manifold, a.GetBody()->GetTransform(), a.GetShape()->m_radius, b.GetBody()->GetTransform(),
                       b.GetShape()->m_radius);
    // Box2D's normal points from A to B, so it is negated to point away from B. Only the first
    // manifold point is reported.
    Add(ColliderOf(a), ColliderOf(b), FromBox2D(inWorld.points[0]), -FromBox2D(inWorld.normal));
}

void ContactTracker::SweepForTriggers(b2World& world, b2Fixture& mover) {
    const auto pathOf = [](b2Fixture& fixture) {
        const b2Body& body = *fixture.GetBody();
        // The path ends at the body's present transform. Without a rigid body it also starts
        // there, so the fixture counts as standing still.
        b2Sweep path{b2Vec2_zero, body.GetPosition(), body.GetPosition(), body.GetAngle(), body.GetAngle(), 0};
        if (const RigidBody* rigidBody = ColliderOf(fixture).rigidBody.Get()) {
            path.c0 = ToBox2D(rigidBody->previousPose.position);
            // Subtracts the turn of this step instead of using the old angle itself, so whole
            // turns between `pose.angle` and Box2D's angle do no harm: from 350 to 370 degrees,
            // the path starts 20 degrees back.
            path.a0 -= (rigidBody->pose.angle - rigidBody->previousPose.angle) * DegToRad;
        }
        return path;
    };

    const b2Sweep path = pathOf(mover);
    b2AABB area, atStart;
    mover.GetShape()->ComputeAABB(&area, mover.GetBody()->GetTransform(), 0);
    mover.GetShape()->ComputeAABB(&atStart, {path.c0, b2Rot(path.a0)}, 0);
    // The search box covers both ends of the path, so that triggers passed on the way are
    // candidates too.
    area.Combine(atStart);

    Collider2D& own = ColliderOf(mover);
    for (b2Fixture* near : FixturesNear(world, area)) {
        Collider2D& other = ColliderOf(*near);
        if (near->GetBody() == mover.GetBody() || !(own.isTrigger || other.isTrigger)) continue;
        if (!PhysicsSettings::Get().DoLayersCollide(own.builtLayer, other.builtLayer)) continue;

        // The path out of a trigger starts inside it, and must not count as touching.
        const bool isNew = !touchedBefore.contains(KeyOf(own, other));
        // A pair that touched before counts only if it overlaps now. A new one also counts when
        // the paths met, so a trigger crossed within a single step gets its enter now and its exit
        // after the next step.
        if (Overlap(mover, *near) || (isNew && MetOnTheWay(mover, path, *near, pathOf(*near)))) Add(own, other);
    }
}
