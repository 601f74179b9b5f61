/*
 * Holds the settings and the timer with which a touched cage changes from a moving obstacle into a
 * gull flying straight up.
 */
#pragma once

#include "flight/obstacles/ObstacleBase.h"
#include "frame/app/Timer.h"

class Collider2D;
class SkeletonAnimation;

/// A caged gull, which flies off once the penguin has broken it free.
class ObstacleCage final : public ObstacleBase {
public:
    void UpdateObstacle(float deltaTime) override;

private:
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void PlayParticle(const CollisionObjectInfo& collisionInfo) override;

    Ref<SkeletonAnimation> gullSkeletonAnimation;  ///< Optional.
    std::string collisionAnimationName;
    std::string flyAnimationName;
    Ref<SceneObject> cageObject;
    Ref<Collider2D> cageCollider;
    // Upward speed in world space. At 3, with the default flyTime of 5, the gull climbs about 15
    // units before it is destroyed.
    float flyVelocity = 0;
    float flyTime = 5;

    // Runtime state, left out of the described fields below.
    Timer flyTimer;

    COMPONENT(ObstacleCage, ObstacleBase, gullSkeletonAnimation, collisionAnimationName, flyAnimationName, cageObject,
              cageCollider, flyVelocity, flyTime)
};
