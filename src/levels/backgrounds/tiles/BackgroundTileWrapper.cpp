/*
 * Takes a tile from the pool when its place comes near the view, updates it while it stays there,
 * and shuts it down and returns it when it leaves.
 */
#include "levels/backgrounds/tiles/BackgroundTileWrapper.h"

#include "levels/backgrounds/PooledScenery.h"
#include "levels/backgrounds/tiles/BackgroundTile.h"

REGISTER(BackgroundTileWrapper)

void BackgroundTileWrapper::Initialize(BackgroundTile& tile) {
    tileTemplate = tile;
    height = tile.TileHeight();
}

void BackgroundTileWrapper::UpdateWrapper(float deltaTime, const Rect& view) {
    if (IsVisible(view, Margin)) {
        CreateTile();
        createdTile->UpdateTile(deltaTime);
    } else {
        RemoveTile();
    }
}

bool BackgroundTileWrapper::IsVisible(const Rect& view, float margin) const {
    const float bottom = GetTransform().Position().y;
    // With a view from 0 to 20, a margin of 33 and a height of 10, the bottom may lie from -33 to
    // 43.
    return bottom >= view.Min().y - margin && bottom + height <= view.Max().y + margin;
}

void BackgroundTileWrapper::CreateTile() {
    if (createdTile) return;
    createdTile = PopCopy(*tileTemplate);
    createdTile->Initialize(GetTransform(), Vector2(0));
}

void BackgroundTileWrapper::RemoveTile() {
    // Must precede the return, which also clears the reference.
    if (createdTile) createdTile->Shutdown();
    ReturnAndForget(createdTile);
}
