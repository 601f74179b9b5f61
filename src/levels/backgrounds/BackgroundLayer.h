#pragma once

#include "engine/scene/Scene.h"

class ObjectPool;

enum class BackgroundLayerType { None, CharacterStartPosition, Test1, Test2, Test3 };
ENUM(BackgroundLayerType, None, CharacterStartPosition, Test1, Test2, Test3)

/// One depth of a background. It rides with the camera and pushes its children back against the climb, so at a relative
/// speed of 0 they stay on the screen, and at 1 in the level. Nothing wraps: they must cover the tallest stage.
class BackgroundLayer final : public Component {
public:
    /// Moves the active direct children.
    void UpdateLayer(Vector2 characterOffset);

    Vector2 RelativeSpeed() const { return relativeSpeed; }
    void SetRelativeSpeed(Vector2 value) { relativeSpeed = value; }
    BackgroundLayerType GetBackgroundLayerType() const { return backgroundLayerType; }
    float Distance() const { return distance; }

    // Tiles, for the designer's preview. The template is itself the first tile; a layer without one has none.

    /// With `isNeedTile`, starts empty and draws further tiles from a pool; otherwise it has just the one.
    void InitLayer(float scoreCoefficient, bool isNeedTile);
    void CreateTiles(int tilesCount);
    void IncreaseLayer(float xLength) { CreateTiles(CeilToInt(xLength / LayerTileHeight())); }
    void SetTilePosition(Transform& tile) const;
    void ResetTilesYPosition();
    /// The oldest. Without a pool, the whole layer goes.
    void DeleteTile();
    void DeleteTiles();

    float LayerTileHeight() const { return layerHeight + heightBetweenTiles; }
    float HeightBetweenTiles() const { return heightBetweenTiles; }
    void SetHeightBetweenTiles(float value) { heightBetweenTiles = value; }
    float LayerLeftBorder() const;
    float FirstTileLeftBorder() const;

private:
    Transform* NextTile();

    Vector2 relativeSpeed{0};
    BackgroundLayerType backgroundLayerType = BackgroundLayerType::None;
    float distance = 0;
    float layerHeight = 0;
    float heightBetweenTiles = 0;
    Ref<Transform> backgroundTileTemplate;

    Vector3 defaultTileLocalPosition{0};
    std::vector<Ref<Transform>> backgroundTiles;
    Ref<ObjectPool> layerPool;

    COMPONENT(BackgroundLayer, Component, relativeSpeed, backgroundLayerType, distance, layerHeight, heightBetweenTiles,
              backgroundTileTemplate)
};
