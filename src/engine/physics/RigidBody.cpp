/*
 * Keeps three views of a body in line: its transform, its `pose` and Box2D's body. ReadTransform
 * takes over what the game did to the transform, and WriteTransform shows a pose between
 * `previousPose` and `pose`. `shownPose` and `shownLocalPose` remember what the transform last
 * held, which is how the body's own writes are told from the game's. In a step, BeginStep hands
 * velocities and targets to Box2D and EndStep fetches the outcome.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TargetJoint.h"
#include "engine/scene/Transform.h"

REGISTER(RigidBody)

namespace {

constexpr float MinMass = 1e-4f;

b2BodyType ToBox2D(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// How far the body's fixtures reach from its origin along either axis.
float Reach(const b2Body& body) {
    const b2Transform identity(b2Vec2_zero, b2Rot(0));
    // Starts above zero so that a body without fixtures still gets some inertia. For a box from
    // (-1, -2) to (3, 1) the reach is 3.
    float reach = b2_linearSlop;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, identity, 0);
        reach = std::max({reach, -box.lowerBound.x, -box.lowerBound.y, box.upperBound.x, box.upperBound.y});
    }
    return reach;
}

}  // namespace

void RigidBody::SetBodyType(BodyType value) {
    // Pending transform changes are read under the old type, because the type decides whether the
    // body follows its parent.
    ReadTransform();
    bodyType = value;
    if (!body) return;
    body->SetType(ToBox2D(bodyType));
    // Box2D resets the mass when the type changes, so ours must be set again.
    UpdateMass();
}

void RigidBody::SetVelocity(Vector2 value) {
    if (IsFinite(value)) velocity = value;
}

void RigidBody::SetMass(float value) {
    // With MinMass as the first argument, NaN ends up as MinMass, just as zero and negative values
    // do.
    mass = std::max(MinMass, value);
    UpdateMass();
}

void RigidBody::SetRotationFrozen(bool value) {
    isRotationFrozen = value;
    // Freezing takes away the inertia, which stops new spin but not the spin already there.
    if (isRotationFrozen) angularVelocity = 0;
    UpdateMass();
}

// A pending move already counts as the position. Reading the transform first drops that move if
// the game has placed the transform since.
Vector2 RigidBody::Position() {
    ReadTransform();
    return targetPosition.value_or(pose.position);
}

float RigidBody::Rotation() {
    ReadTransform();
    return targetAngle.value_or(pose.angle);
}

void RigidBody::MovePosition(Vector2 position) {
    // Must come before the target is set: a transform change read later would cancel the new
    // target. The target holds until EndStep, and the last call before a step wins.
    ReadTransform();
    if (IsFinite(position)) targetPosition = position;
}

void RigidBody::MoveRotation(float degrees) {
    ReadTransform();
    if (std::isfinite(degrees)) targetAngle = degrees;
}

void RigidBody::OnLoaded() {
    if (mass < MinMass) throw std::invalid_argument("a body needs a mass");
}

void RigidBody::OnEnable() {
    b2BodyDef definition;
    definition.type = ToBox2D(bodyType);
    body = PhysicsWorld::Instance().Box2D().CreateBody(&definition);
    UpdateMass();

    const Pose start = Pose::Of(GetTransform());
    if (IsFinite(start.position) && std::isfinite(start.angle)) Place(start);
    // All poses start out equal, so nothing is interpolated from where the body was before.
    previousPose = shownPose = pose;
    RememberLocalPose();
    RebuildColliders();
    PhysicsWorld::Instance().Add(*this);
}

void RigidBody::OnDisable() {
    // The colliders must let go while the body still exists, as their fixtures belong to it.
    RebuildColliders();
    PhysicsWorld::Instance().Remove(*this);
    PhysicsWorld::Instance().Box2D().DestroyBody(std::exchange(body, nullptr));
    // Box2D destroys a body's joints along with it, so the pointer is only dropped.
    joint = nullptr;
    targetPosition.reset();
    targetAngle.reset();
}

void RigidBody::ReadTransform() {
    const Transform& transform = GetTransform();
    // Cheap way out when the transform has not changed since the last look. The revision counts as
    // seen even if the pose is then ignored for not being finite.
    if (std::exchange(seenRevision, transform.Revision()) == transform.Revision()) return;

    const Pose now = Pose::Of(transform);
    if (!IsFinite(now.position) || !std::isfinite(now.angle)) return;

    const bool hasMoved = !now.HasPositionOf(shownPose);
    const bool hasTurned = !now.HasAngleOf(shownPose);
    const bool hasNewParent = shownParent != transform.Parent();
    // The body's own writes end here, since they match `shownPose`.
    if (!hasMoved && !hasTurned && !hasNewParent) return;

    // A change that the local pose does not show is the parent's doing.
    const Pose local = Pose::LocalOf(transform);
    const bool wasPut = hasMoved && (hasNewParent || !local.HasPositionOf(shownLocalPose));
    const bool wasTurned = hasTurned && (hasNewParent || !local.HasAngleOf(shownLocalPose));
    // If a parent moves 5 to the right, a kinematic child's pose moves along. A dynamic body keeps
    // its pose, and WriteTransform puts its transform back.
    const bool followsParent = bodyType != BodyType::Dynamic || !body;
    if (wasPut) targetPosition.reset();
    if (wasTurned) targetAngle.reset();

    Pose next = pose;
    // `previousPose` jumps too, so that a body that was put somewhere is not drawn gliding there.
    if (wasPut || (hasMoved && followsParent)) previousPose.position = next.position = now.position;
    // Adds the shortest turn instead of taking the new angle, which keeps whole turns: 725 degrees
    // with a transform at 10 becomes 730.
    if (wasTurned || (hasTurned && followsParent)) previousPose.angle = next.angle += DeltaAngle(next.angle, now.angle);
    Place(next);
    shownPose = now;
    RememberLocalPose();
}

void RigidBody::WriteTransform(float fraction) {
    if (bodyType != BodyType::Dynamic && previousPose == pose && pose == shownPose) return;

    Transform& transform = GetTransform();
    const Pose wanted{Lerp(previousPose.position, pose.position, fraction),
                      Lerp(previousPose.angle, pose.angle, fraction)};

    // A dynamic body undoes what its parent did since; any other rides along unless it has moved by itself.
    const Pose shown = bodyType == BodyType::Dynamic ? Pose::Of(transform) : shownPose;
    // For a dynamic body even a tiny difference is written, so slow motion does not show as small
    // jumps.
    const bool moves = bodyType == BodyType::Dynamic ? wanted.position != shown.position : !wanted.HasPositionOf(shown);
    const bool turns = !wanted.HasAngleOf(shown);
    if (moves) {
        transform.SetPosition({wanted.position, transform.Position().z});
        shownPose.position = wanted.position;
    }
    if (turns) {
        // Applies only the missing turn on top of the present rotation, so a tilt about other axes
        // survives. Normalizing keeps rounding from building up.
        transform.SetRotation(
            glm::normalize(FromAngle(wanted.angle - Pose::Of(transform).angle) * transform.Rotation()));
        shownPose.angle = wanted.angle;
    }
    if (moves || turns) RememberLocalPose();
}

void RigidBody::RememberLocalPose() {
    const Transform& transform = GetTransform();
    shownLocalPose = Pose::LocalOf(transform);
    shownParent = transform.Parent();
    // Counts the ancestors; PhysicsWorld sorts by this to handle parents first.
    depth = 0;
    for (const Transform* ancestor = transform.Parent(); ancestor; ancestor = ancestor->Parent()) ++depth;
}

void RigidBody::BeginStep(float seconds) {
    // Shifts the starting angle by whole turns so that the short way leads exactly to the target:
    // from 350 to 10 degrees, the pose becomes -10 and the turn is 20.
    if (targetAngle) pose.angle = *targetAngle - DeltaAngle(pose.angle, *targetAngle);
    previousPose = pose;

    Vector2 stepVelocity = targetPosition ? Vector2() : velocity;
    float stepSpin = targetAngle ? 0 : angularVelocity;
    if (bodyType == BodyType::Kinematic) {
        // A kinematic body travels to its target at the speed that gets it there in one step, 50
        // units a second for 1 unit in 0.02 seconds. Other types are placed there at once.
        if (targetPosition) stepVelocity = (*targetPosition - FromBox2D(body->GetPosition())) / seconds;
        if (targetAngle) stepSpin = (*targetAngle - pose.angle) / seconds;
    } else if (targetPosition || targetAngle) {
        Place({targetPosition.value_or(pose.position), targetAngle.value_or(pose.angle)});
    }

    body->SetLinearVelocity(ToBox2D(stepVelocity));
    body->SetAngularVelocity(stepSpin * DegToRad);
    body->SetGravityScale(targetPosition || !std::isfinite(gravityScale) ? 0 : gravityScale);
    // A dynamic body stays awake, so EndStep takes its pose and velocity from Box2D.
    body->SetSleepingAllowed(bodyType != BodyType::Dynamic);
    UpdateJoint();
}

void RigidBody::EndStep() {
    if (bodyType == BodyType::Static || !body->IsAwake()) {
        pose = {targetPosition.value_or(pose.position), targetAngle.value_or(pose.angle)};
    } else {
        const Pose reached{FromBox2D(body->GetPosition()),
                           pose.angle + DeltaAngle(pose.angle, body->GetAngle() * RadToDeg)};
        // Without a real turn the old angle is kept exactly. The detour through radians would
        // otherwise make `pose` differ from `previousPose` and defeat the early return in
        // WriteTransform.
        const bool hasTurned = body->GetAngularVelocity() != 0 || !reached.HasAngleOf(pose);
        pose = {targetPosition.value_or(reached.position),
                targetAngle.value_or(hasTurned ? reached.angle : pose.angle)};

        // Box2D caps how far a body travels in one step.
        if (!pose.HasPositionOf(reached) || !pose.HasAngleOf(reached)) Place(pose);
    }
    if (bodyType == BodyType::Dynamic) {
        // With a target the body ran at zero velocity, so reading it back would lose the velocity
        // that should resume once the target is gone.
        if (!targetPosition) velocity = FromBox2D(body->GetLinearVelocity());
        if (!targetAngle) angularVelocity = body->GetAngularVelocity() * RadToDeg;
    }
    targetPosition.reset();
    targetAngle.reset();
}

void RigidBody::UpdateJoint() {
    b2World& world = PhysicsWorld::Instance().Box2D();
    // The joint exists only while a dynamic body has an active TargetJoint; it is made on the
    // first step that needs it and destroyed on the first that does not.
    const TargetJoint* settings = bodyType == BodyType::Dynamic ? GetComponent<TargetJoint>() : nullptr;
    if (!settings || !settings->IsActiveAndEnabled()) {
        if (joint) world.DestroyJoint(std::exchange(joint, nullptr));
        return;
    }

    if (!joint) {
        b2MouseJointDef definition;
        definition.bodyA = &PhysicsWorld::Instance().Anchor();
        definition.bodyB = body;
        definition.target = body->GetPosition();  // The first target is where the joint takes hold.
        b2LinearStiffness(definition.stiffness, definition.damping, settings->Frequency(), settings->DampingRatio(),
                          definition.bodyA, body);
        joint = static_cast<b2MouseJoint*>(world.CreateJoint(&definition));
    }
    // Target and force are passed on each step, so changes to them take effect without a new
    // joint.
    joint->SetTarget(ToBox2D(settings->Target()));
    joint->SetMaxForce(settings->MaxForce());
}

void RigidBody::UpdateMass() {
    if (!body || bodyType != BodyType::Dynamic) return;

    // Every body turns like a disc of its size.
    const float reach = Reach(*body);
    // A mass of 2 with a reach of 3 gives an inertia of 2 * 9 / 2 = 9. Zero inertia makes Box2D
    // ignore torque, and the zero centre lets the body turn about its origin.
    const b2MassData data{mass, b2Vec2_zero, isRotationFrozen ? 0 : mass * reach * reach / 2};
    body->SetMassData(&data);
}

// Sets `pose` and Box2D's body together. `previousPose` is left to the caller, who decides whether
// the move is interpolated.
void RigidBody::Place(const Pose& value) {
    pose = value;
    if (body) body->SetTransform(ToBox2D(pose.position), pose.angle * DegToRad);
}

/// The colliders that this body gains or loses find their body anew before they are next needed.
void RigidBody::RebuildColliders() {
    // Covers colliders below this object that hang on another body or on none. The loop after it
    // catches those that still have fixtures here but are no longer below this object; it ends
    // because Detach removes the fixtures.
    for (Collider2D* collider : GetObject().GetComponentsInChildren<Collider2D>()) collider->Detach();
    while (b2Fixture* fixture = body->GetFixtureList()) ColliderOf(*fixture).Detach();
}
