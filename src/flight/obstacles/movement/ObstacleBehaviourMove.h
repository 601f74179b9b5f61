#pragma once

#include "flight/obstacles/movement/ObstacleBehaviourBase.h"

struct BehaviourMoveInfo : BehaviourBaseInfo {
    Vector2 moveDistance{0};  ///< In the world.

    FIELDS(BehaviourMoveInfo, BehaviourBaseInfo, moveDistance)
};

/// Slides an obstacle by a fixed distance.
class ObstacleBehaviourMove final : public ObstacleBehaviourBase {
public:
    BehaviourType GetBehaviourType() const override { return BehaviourType::Move; }
    std::string Serialize() const override;

private:
    void Deserialize(std::string_view jsonString) override;
    const BehaviourBaseInfo& Rhythm() const override { return info; }
    void SetEnds(RigidBody& body) override;
    void MoveTo(RigidBody& body, float fraction) const override;

    BehaviourMoveInfo info{{.behaviourType = BehaviourType::Move, .isRevers = true}};
    Vector2 startPosition{0};

    COMPONENT(ObstacleBehaviourMove, ObstacleBehaviourBase)
};
