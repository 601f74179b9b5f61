#pragma once

#include "flight/obstacles/ObstacleBase.h"

class BoxCollider2D;
class vx2dTiledSprite;

struct ObstacleSpikesInfo {
    Vector2 spriteDimentions{0};  ///< Pixels. The width is rounded to whole tiles, and the height ignored.

    RECORD(ObstacleSpikesInfo, spriteDimentions)
};

/// A row of spikes, deadly from every side.
class ObstacleSpikes final : public ObstacleBase {
public:
    /// One tile, in pixels.
    static constexpr float SPIKES_WIDTH = 102;
    static constexpr float SPIKES_HEIGHT = 113;

    void Initialize() override;

private:
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void Deserialize(std::string_view jsonString) override;
    std::string Serialize() const override;

    Ref<vx2dTiledSprite> sprite;
    Ref<BoxCollider2D> obstacleCollider;

    COMPONENT(ObstacleSpikes, ObstacleBase, sprite, obstacleCollider)
};
