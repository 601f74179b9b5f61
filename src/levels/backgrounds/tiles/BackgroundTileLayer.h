#pragma once

#include <deque>

#include "engine/scene/Scene.h"

class BackgroundTile;
class BackgroundTileWrapper;
class CameraController;

enum class TileLayerType { None, WallLeft, WallRight, Sky };
ENUM(TileLayerType, None, WallLeft, WallRight, Sky)

/// An endless upright strip that uses its tiles in turn. It grows ahead of a rising camera and forgets its oldest end.
class BackgroundTileLayer : public Component {
public:
    /// `offset` is the camera's whole way so far, not its last step.
    void UpdateLayer(float deltaTime, Vector2 offset, const CameraController& camera, const Rect& view);
    void CreateNextTiles(int tilesCount);
    /// Back to the origin, with the first few tiles.
    void ResetLayer();
    void DestroyAllTiles();
    /// The next in turn; null when there are none.
    BackgroundTile* GetTileTemplate();

    TileLayerType GetType() const { return type; }

private:
    TileLayerType type = TileLayerType::None;
    float heightBetweenTiles = 0;
    Ref<Transform> layerTransform;
    Vector2 relativeSpeed{0};
    std::vector<Ref<BackgroundTile>> tilesTemplates;
    int preloadCount = 3;
    int maxTilesCount = 10;

    std::deque<Ref<BackgroundTileWrapper>> tileWrappers;
    Vector2 lastCreatedTilePosition{0};
    float prevTileHeight = 0;
    std::size_t currentTileIndex = 0;

    COMPONENT(BackgroundTileLayer, Component, type, heightBetweenTiles, layerTransform, relativeSpeed, tilesTemplates,
              preloadCount, maxTilesCount)
};
