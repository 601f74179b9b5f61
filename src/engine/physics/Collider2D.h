#pragma once

#include <vector>

#include "engine/physics/Pose.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class RigidBody;
class b2Body;
class b2Fixture;

/// A shape in the simulation. It belongs to the nearest enabled body on or above its object, stands still by itself
/// when there is none, and follows its transform, layer and fields whenever they change.
class Collider2D : public Component {
public:
    /// A trigger stops nothing: it only reports what passes through it, however fast.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }

    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value) { Change(offset, value); }

    /// Of two colliders the bouncier decides.
    void SetRestitution(float value) { Change(restitution, value); }
    /// Two colliders rub with the geometric mean of theirs.
    void SetFriction(float value) { Change(friction, value); }

    /// The box around the shape in the world; without size when the shape is degenerate.
    Bounds WorldBounds() const;

protected:
    virtual std::vector<Shape> Cut(const ShapePlacement& placement) const = 0;

    /// Sets a field that the fixtures are made from.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Detach();
    }

private:
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class RigidBody;

    void OnEnable() final;
    void OnDisable() final;

    /// Brings the fixtures in line with the scene.
    void Refresh();
    void Attach();
    void Detach();
    Pose FramePose() const;
    ShapePlacement PlacementIn(const Pose& frame) const;

    Vector2 offset;
    bool isTrigger = false;
    float friction = 0;
    float restitution = 0;

    b2Body* carrier =
        nullptr;  ///< Holds the fixtures: the rigid body's, else a static one of our own. Null while detached.
    Ref<RigidBody> rigidBody;
    std::vector<b2Fixture*> fixtures;
    ShapePlacement builtPlacement;
    int builtLayer = 0;
    unsigned seenRevision = 0;

    COMPONENT(Collider2D, Component, offset, isTrigger, friction, restitution)
};
