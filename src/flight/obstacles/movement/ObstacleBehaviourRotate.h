#pragma once

#include "flight/obstacles/movement/ObstacleBehaviourOf.h"

struct BehaviourRotateInfo : BehaviourBaseInfo {
    float angle = 0;  ///< Degrees, counter-clockwise.

    FIELDS(BehaviourRotateInfo, BehaviourBaseInfo, angle)
};

/// Turns an obstacle about its origin by a fixed angle.
class ObstacleBehaviourRotate final : public ObstacleBehaviourOf<BehaviourRotateInfo, BehaviourType::Rotate> {
    void SetEnds(RigidBody& body) override;
    void MoveTo(RigidBody& body, float fraction) const override;

    float startRotation = 0;

    COMPONENT(ObstacleBehaviourRotate, ObstacleBehaviourBase)
};
