#pragma once

#include <optional>

#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

class b2Body;
class b2MouseJoint;

enum class BodyType {
    Dynamic,    ///< Moved by gravity, contacts and joints. Stays where it is when its parent moves.
    Kinematic,  ///< Moved only by the game, and pushes dynamic bodies aside.
    Static,
};
ENUM(BodyType, Dynamic, Kinematic, Static)

/// Puts its object into the simulation, with the colliders on and below it as its shape and its origin as the centre
/// of mass. The transform shows the pose interpolated between two steps; writing to it puts the body there at once.
///
/// Every body is interpolated, a moving one never sleeps, and a dynamic one passes through no solid collider.
class RigidBody final : public Component {
public:
    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType value);

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value);

    /// Degrees a second.
    float AngularVelocity() const { return angularVelocity; }

    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value) { gravityScale = value; }

    float Mass() const { return mass; }
    void SetMass(float value);

    /// A frozen rotation is changed by the game alone, never by a contact.
    void SetRotationFrozen(bool value);

    bool HearsContactsFirst() const { return hearsContactsFirst; }
    void SetHearsContactsFirst(bool value) { hearsContactsFirst = value; }

    /// The simulated position, or the target of a move that is still pending.
    Vector2 Position();
    /// The same for the angle, in degrees. It counts whole turns.
    float Rotation();

    /// The body arrives in the next step and keeps its own velocity. A kinematic one pushes what is in its way.
    void MovePosition(Vector2 position);
    /// The same for the angle. The body turns the shorter way round.
    void MoveRotation(float degrees);

private:
    friend class Collider2D;
    friend class ContactTracker;
    friend class PhysicsWorld;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes over what the game, or a moving parent, did to the transform.
    void ReadTransform();
    /// Shows the pose `fraction` of the way through the last step.
    void WriteTransform(float fraction);
    void RememberLocalPose();

    void BeginStep(float seconds);
    void EndStep();
    void UpdateJoint();
    void UpdateMass();
    void Place(const Pose& value);
    void RebuildColliders();

    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    bool isRotationFrozen = false;
    bool hearsContactsFirst = false;  ///< Its side of a contact is told before the other, and before other contacts.

    b2Body* body = nullptr;  ///< Present while enabled.
    b2MouseJoint* joint = nullptr;
    Vector2 velocity;
    float angularVelocity = 0;
    std::optional<Vector2> targetPosition;
    std::optional<float> targetAngle;

    Pose pose;
    Pose previousPose;  ///< Before the last step.

    // The transform as it was last read or written.
    Pose shownPose;
    Pose shownLocalPose;
    Ref<Transform> shownParent;
    int depth = 0;
    unsigned seenRevision = 0;

    COMPONENT(RigidBody, Component, bodyType, mass, gravityScale, isRotationFrozen, hearsContactsFirst)
};
