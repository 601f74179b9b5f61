#pragma once

#include "flight/obstacles/decorations/ObstacleDecoration.h"

class vx2dSlicedSprite;

struct SlicedDecorationInfo : DecorationInfo {
    Vector2 spriteDimentions{0};  ///< Pixels.

    FIELDS(SlicedDecorationInfo, DecorationInfo, spriteDimentions)
};

/// A decoration that stretches to any size, such as a snowdrift along a ledge. It lies behind the plain ones.
class ObstacleDecorationSliced final : public ObstacleDecoration {
private:
    void ProcessCollision(FlyingPenguinCharacter*, const CollisionObjectInfo&) override {}
    void Deserialize(std::string_view jsonString) override;
    std::string Serialize() const override;
    void SetSprite(std::string_view spriteName) override;
    vx2dBaseSprite& Picture() const override;

    Ref<vx2dSlicedSprite> slicedSprite;

    COMPONENT(ObstacleDecorationSliced, ObstacleDecoration, slicedSprite)
};
