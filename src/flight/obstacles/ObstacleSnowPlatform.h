#pragma once

#include "flight/obstacles/ObstacleBase.h"

/// A slab of snow that is good for one bounce.
class ObstacleSnowPlatform final : public ObstacleBase {
public:
    void Initialize() override;

private:
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void PlayPenguinAudio() override;

    COMPONENT(ObstacleSnowPlatform, ObstacleBase)
};
