/*
 * Turns the body by adding a share of the angle to the rotation it had when SetEnds was called.
 */
#include "flight/obstacles/movement/ObstacleBehaviourRotate.h"

#include "engine/physics/RigidBody.h"

REGISTER(ObstacleBehaviourRotate)

void ObstacleBehaviourRotate::SetEnds(RigidBody& body) {
    startRotation = body.Rotation();
}

void ObstacleBehaviourRotate::MoveTo(RigidBody& body, float fraction) const {
    // From 30 with an angle of 90, a fraction of 0.5 gives 75.
    body.MoveRotation(startRotation + info.angle * fraction);
}
