/*
 * Keeps the joint's previous target when given a point that is not finite.
 */
#include "engine/physics/TargetJoint.h"

#include "engine/physics/Box2DMath.h"

REGISTER(TargetJoint)

void TargetJoint::SetTarget(Vector2 value) {
    if (IsFinite(value)) target = value;
}
