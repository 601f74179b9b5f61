#pragma once

#include "flight/obstacles/movement/ObstacleBehaviourBase.h"

struct BehaviourRotateInfo : BehaviourBaseInfo {
    float angle = 0;  ///< Degrees, counter-clockwise.

    FIELDS(BehaviourRotateInfo, BehaviourBaseInfo, angle)
};

/// Turns an obstacle about its origin by a fixed angle.
class ObstacleBehaviourRotate final : public ObstacleBehaviourBase {
public:
    BehaviourType GetBehaviourType() const override { return BehaviourType::Rotate; }
    std::string Serialize() const override;

private:
    void Deserialize(std::string_view jsonString) override;
    const BehaviourBaseInfo& Rhythm() const override { return info; }
    void SetEnds(RigidBody& body) override;
    void MoveTo(RigidBody& body, float fraction) const override;

    BehaviourRotateInfo info{{.behaviourType = BehaviourType::Rotate, .isRevers = true}};
    float startRotation = 0;

    COMPONENT(ObstacleBehaviourRotate, ObstacleBehaviourBase)
};
