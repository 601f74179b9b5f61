#pragma once

#include "flight/obstacles/ObstacleBase.h"
#include "frame/app/Timer.h"

/// The top of a stage. It catches the penguin and, after a moment of cheering, lets the level close. It never moves.
class ObstacleFinish final : public ObstacleBase {
public:
    static inline Event<> OnFinishLevel;
    /// The cheering is over.
    static inline Event<> OnNeedChangeLevel;

    void Initialize() override;
    void UpdateObstacle(float deltaTime) override;

private:
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;

    Ref<Transform> frontCloudsTransform;
    Ref<Transform> backCloudsTransform;
    float changeLevelTime = 1;
    float penguinPositionOffset = 5;  ///< How far below the effect point the penguin comes to rest.

    Timer changeLevelTimer;

    COMPONENT(ObstacleFinish, ObstacleBase, frontCloudsTransform, backCloudsTransform, changeLevelTime,
              penguinPositionOffset)
};
