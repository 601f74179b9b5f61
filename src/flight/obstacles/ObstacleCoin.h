#pragma once

#include "flight/obstacles/ObstacleBase.h"

/// A coin on the way up. It pays into the wallet the moment it is touched.
class ObstacleCoin final : public ObstacleBase {
public:
    static inline Event<int> OnCoinGained;

    void Initialize() override;

private:
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void PlayParticle(const CollisionObjectInfo&) override { PlayParticleBeside(); }

    int coinsCount = 5;

    COMPONENT(ObstacleCoin, ObstacleBase, coinsCount)
};
