/*
 * Runs the simulation from the frame loop and carries poses between scene and Box2D. Step reads
 * the scene, advances Box2D by a fixed step, writes the results back and then reports contacts.
 * Interpolate afterwards shows the bodies somewhere between their last two poses. Both rely on
 * ReadBodies, which notices what the game has moved and keeps parents ahead of their children.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/FrameLoop.h"

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

}  // namespace

/// Box2D's world, and the answers to its calls.
struct PhysicsWorld::Backend final : b2ContactFilter, b2ContactListener {
    explicit Backend(ContactTracker& initialContacts) : contacts(initialContacts) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }

    // Pairs with a sensor get no Box2D contact at all; ContactTracker sweeps for triggers itself.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() &&
               settings.DoLayersCollide(ColliderOf(*a).GetObject().Layer(), ColliderOf(*b).GetObject().Layer());
    }

    void BeginContact(b2Contact* contact) override { contacts.Note(*contact); }

    ContactTracker& contacts;
    // Has to be declared before `world`, whose initializer reads the gravity from it.
    const PhysicsSettings& settings = PhysicsSettings::Get();
    b2World world{ToBox2D(settings.Gravity())};
};

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld instance;
    return instance;
}

PhysicsWorld::PhysicsWorld() : backend(std::make_unique<Backend>(contacts)) {
    // A default definition makes a static body, which is what keeps the anchor in place.
    const b2BodyDef definition;
    anchor = Box2D().CreateBody(&definition);
    FrameLoop::OnFixedStep.Add([] { Instance().Step(); });
    FrameLoop::OnStepsDone.Add([] { Instance().Interpolate(); });
}

PhysicsWorld::~PhysicsWorld() = default;

b2World& PhysicsWorld::Box2D() {
    return backend->world;
}

void PhysicsWorld::ReadScene() {
    ReadBodies();
    RefreshColliders();
}

void PhysicsWorld::Step() {
    if (!Physics::IsSimulating()) return;

    // What rides on a body must follow its simulated pose, not the one that was drawn.
    ReadBodies();
    // Parents come first, so a child is read again after its parent was put on its simulated pose.
    // Colliders are refreshed only after this loop, when the transforms they depend on are
    // settled.
    for (RigidBody* body : bodies) {
        body->ReadTransform();
        body->WriteTransform(1);
    }
    RefreshColliders();

    for (RigidBody* body : bodies) body->BeginStep(Time::FixedStep);
    Box2D().Step(Time::FixedStep, VelocityIterations, PositionIterations);
    for (RigidBody* body : bodies) {
        body->EndStep();
        body->WriteTransform(1);
    }

    // Collect needs the poses that EndStep has set for its sweeps. Listeners run last, when no
    // loop over `bodies` is under way, so they may add or remove bodies.
    contacts.Collect(Box2D());
    contacts.Deliver();
}

void PhysicsWorld::Interpolate() {
    // While the simulation is off the last fraction stays, so bodies do not slide between their
    // two poses.
    if (Physics::IsSimulating()) shownFraction = Time::FixedAlpha();
    ReadBodies();
    for (RigidBody* body : bodies) body->WriteTransform(shownFraction);
}

void PhysicsWorld::ReadBodies() {
    for (RigidBody* body : bodies) body->ReadTransform();
    // Depths change only when a body is enabled or its transform is read as changed, so the list
    // is mostly in order and the check saves the sort.
    if (!std::ranges::is_sorted(bodies, {}, &RigidBody::depth)) std::ranges::stable_sort(bodies, {}, &RigidBody::depth);
}

void PhysicsWorld::RefreshColliders() {
    for (Collider2D* collider : colliders) collider->Refresh();
}
