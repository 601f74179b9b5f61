#pragma once

#include "engine/scene/Scene.h"

enum class TileType { Right1, Right2, Left1, Left2, Clouds, Stars, Empty };
ENUM(TileType, Right1, Right2, Left1, Left2, Clouds, Stars, Empty)

/// One pooled piece of an endless strip.
class BackgroundTile : public Component {
public:
    /// Each time it leaves its pool.
    virtual void Initialize(Transform& parent, Vector2 position);
    /// Each time before it goes back.
    virtual void Shutdown() {}
    virtual void UpdateTile(float /*deltaTime*/) {}

    TileType GetType() const { return type; }
    float TileHeight() const { return tileHeight; }
    void SetTileHeight(float value) { tileHeight = value; }

private:
    TileType type = TileType::Right1;
    float tileHeight = 0;

    COMPONENT(BackgroundTile, Component, type, tileHeight)
};
