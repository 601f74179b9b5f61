#pragma once

#include "engine/scene/Scene.h"

enum class ObstacleColliderType { None, Peak, Bottom, Top, BearHead, Shield, Body };
ENUM(ObstacleColliderType, None, Peak, Bottom, Top, BearHead, Shield, Body)

/// Says which part of an obstacle the collider beside it is.
class ObstacleCollider final : public Component {
public:
    ObstacleColliderType ColliderType() const { return colliderType; }

private:
    ObstacleColliderType colliderType = ObstacleColliderType::None;

    COMPONENT(ObstacleCollider, Component, colliderType)
};
