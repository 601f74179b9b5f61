#pragma once

#include "flight/obstacles/ObstacleBase.h"

class AnimatorHandler;
class Collider2D;

struct TrampolineInfo {
    float power = 0;
    Vector3 finishLocalPoint{0};

    RECORD(TrampolineInfo, power, finishLocalPoint)
};

/// Shoots the penguin towards a point of its own, wherever the penguin came from.
///
/// It does so by pulling for as long as the two touch, which is two physics steps. The penguin's mass is two steps'
/// time, so it leaves at a speed of exactly `power`.
class ObstacleTrampoline final : public ObstacleBase {
public:
    void Initialize() override;

    Transform& FinishPointTransform() const { return *finishPointTransform; }

private:
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void EndProcessCollision(FlyingPenguinCharacter* character) override;
    void Deserialize(std::string_view jsonString) override;
    std::string Serialize() const override;

    void DipUnder(const Collider2D* touched);

    float power = 20;
    Ref<Transform> finishPointTransform;
    Ref<Collider2D> leftCollider;
    Ref<Collider2D> centerCollider;
    Ref<Collider2D> rigtCollider;
    Ref<AnimatorHandler> animatorHandler;

    COMPONENT(ObstacleTrampoline, ObstacleBase, power, finishPointTransform, leftCollider, centerCollider, rigtCollider,
              animatorHandler)
};
