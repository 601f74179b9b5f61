/*
 * Adds a distance to the shared rhythm settings, for a movement in a straight line.
 */
#pragma once

#include "flight/obstacles/movement/ObstacleBehaviourOf.h"

struct BehaviourMoveInfo : BehaviourBaseInfo {
    Vector2 moveDistance{0};  ///< In the world.

    FIELDS(BehaviourMoveInfo, BehaviourBaseInfo, moveDistance)
};

/// Slides an obstacle by a fixed distance.
class ObstacleBehaviourMove final : public ObstacleBehaviourOf<BehaviourMoveInfo, BehaviourType::Move> {
    void SetEnds(RigidBody& body) override;
    void MoveTo(RigidBody& body, float fraction) const override;

    // Taken by SetEnds. To and fro it stays the same for both directions; otherwise each sweep
    // takes it afresh.
    Vector2 startPosition{0};

    COMPONENT(ObstacleBehaviourMove, ObstacleBehaviourBase)
};
