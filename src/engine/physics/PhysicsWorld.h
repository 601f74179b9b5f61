#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ContactTracker.h"

class Collider2D;
class RigidBody;
class b2Body;
class b2World;

/// Keeps Box2D's world and the scene in step with each other. The game talks to Physics and to the components instead.
class PhysicsWorld final {
public:
    /// Made, and hooked into the frame loop, on first use.
    static PhysicsWorld& Instance();

    b2World& Box2D();
    /// A body that never moves, for joints to pull against.
    b2Body& Anchor() { return *anchor; }

    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies, &body); }
    void Add(Collider2D& collider) { colliders.push_back(&collider); }
    void Remove(Collider2D& collider) { std::erase(colliders, &collider); }

    /// Takes over all that the game has done to transforms, layers and colliders.
    void ReadScene();

private:
    struct Backend;

    PhysicsWorld();
    ~PhysicsWorld();

    void Step();
    void Interpolate();
    void ReadBodies();
    void RefreshColliders();

    ContactTracker contacts;
    std::unique_ptr<Backend> backend;
    b2Body* anchor;
    std::vector<RigidBody*> bodies;  ///< Parents before their children, once read.
    std::vector<Collider2D*> colliders;
    float shownFraction = 1;
};
