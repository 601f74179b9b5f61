/*
 * Pairs the wall component with the record for its settings, which holds nothing but a size in
 * pixels; the sprite, the collider and the bubble delay are listed on the component instead.
 */
#pragma once

#include "flight/obstacles/ObstacleBase.h"
#include "frame/util/MinMaxValue.h"

class CapsuleCollider2D;
class vx2dSlicedSprite;

struct ObstacleStickyWallInfo {
    Vector2 spriteDimentions{0};  ///< Pixels.

    RECORD(ObstacleStickyWallInfo, spriteDimentions)
};

/// Slime that holds the penguin where it lands, safe from falling, until the next fling.
class ObstacleStickyWall final : public ObstacleBase {
public:
    void Initialize() override;
    void UpdateObstacle(float deltaTime) override;

private:
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void PlayPenguinAnimation(FlyingPenguinCharacter& character) override;
    void Deserialize(std::string_view jsonString) override;
    std::string Serialize() const override;

    Ref<vx2dSlicedSprite> sprite;
    Ref<CapsuleCollider2D> obstacleCollider;
    MinMaxFloat bubbleSpawnDelay;

    // Unlike bubbleSpawnDelay, it is not in the COMPONENT list below: it is run-time state that
    // starts at 0 with each new wall.
    float currentBubbleSpawnDelay = 0;

    COMPONENT(ObstacleStickyWall, ObstacleBase, sprite, obstacleCollider, bubbleSpawnDelay)
};
