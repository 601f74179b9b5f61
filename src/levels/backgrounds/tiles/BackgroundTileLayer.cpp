/*
 * Lays tiles out upward as wrappers under one moving transform. Each update places that transform,
 * adds at most one wrapper at the top, then lets the wrappers fill or empty themselves. The
 * running position and the previous height carry the stacking from one call to the next, so a
 * reset clears both before it preloads.
 */
#include "levels/backgrounds/tiles/BackgroundTileLayer.h"

#include "flight/camera/CameraController.h"
#include "levels/backgrounds/tiles/BackgroundTile.h"
#include "levels/backgrounds/tiles/BackgroundTileWrapper.h"

REGISTER(BackgroundTileLayer)

void BackgroundTileLayer::UpdateLayer(float deltaTime, Vector2 offset, const CameraController& camera,
                                      const Rect& view) {
    // Placed before the visibility tests below, which read world positions.
    layerTransform->SetLocalPosition({offset * relativeSpeed, 0});
    const bool isEndNear = !tileWrappers.empty() && tileWrappers.back()->IsVisible(view, BackgroundTileWrapper::Margin);
    if (camera.Velocity().y > 0 && isEndNear) CreateNextTiles(1);
    for (const Ref<BackgroundTileWrapper>& wrapper : tileWrappers) {
        if (wrapper) wrapper->UpdateWrapper(deltaTime, view);
    }
}

void BackgroundTileLayer::CreateNextTiles(int tilesCount) {
    for (int i = 0; i < tilesCount; ++i) {
        BackgroundTile* tile = GetTileTemplate();
        if (!tile) return;

        SceneObject& holder = Scene::Create("BackgroundTileWrapper" + EnumName(tile->GetType()), layerTransform.Get());
        tileWrappers.emplace_back(holder.AddComponent<BackgroundTileWrapper>())->Initialize(*tile);
        // The height added is that of the tile below. With heights 10 and 20 and a gap of 2, the
        // first tile sits at 2 and the second at 2 + 10 + 2 = 14.
        lastCreatedTilePosition.y += std::exchange(prevTileHeight, tile->TileHeight()) + heightBetweenTiles;
        holder.GetTransform().SetLocalPosition({lastCreatedTilePosition, 0});

        if (std::ssize(tileWrappers) > maxTilesCount) {
            Destroy(tileWrappers.front()->GetObject());
            tileWrappers.pop_front();
        }
    }
}

BackgroundTile* BackgroundTileLayer::GetTileTemplate() {
    if (tilesTemplates.empty()) return nullptr;
    // Uses the current index and steps to the next, wrapping at the end: with three templates, 0,
    // 1, 2, 0.
    return tilesTemplates[std::exchange(currentTileIndex, (currentTileIndex + 1) % tilesTemplates.size())].Get();
}

void BackgroundTileLayer::ResetLayer() {
    DestroyAllTiles();
    if (layerTransform) layerTransform->SetLocalPosition(Vector3(0));
    lastCreatedTilePosition = Vector2(0);
    prevTileHeight = 0;
    CreateNextTiles(preloadCount);
}

void BackgroundTileLayer::DestroyAllTiles() {
    for (const Ref<BackgroundTileWrapper>& wrapper : std::exchange(tileWrappers, {})) {
        wrapper->RemoveTile();
        Destroy(wrapper->GetObject());
    }
}
