/*
 * Slides the body by adding a share of the distance to the position it had when SetEnds was
 * called.
 */
#include "flight/obstacles/movement/ObstacleBehaviourMove.h"

#include "engine/physics/RigidBody.h"

REGISTER(ObstacleBehaviourMove)

void ObstacleBehaviourMove::SetEnds(RigidBody& body) {
    startPosition = body.Position();
}

void ObstacleBehaviourMove::MoveTo(RigidBody& body, float fraction) const {
    // From (1, 2) with a distance of (4, 0), a fraction of 0.5 gives (3, 2).
    body.MovePosition(startPosition + info.moveDistance * fraction);
}
