/*
 * Places a tile under its parent, at a local depth of 0.
 */
#include "levels/backgrounds/tiles/BackgroundTile.h"

REGISTER(BackgroundTile)

void BackgroundTile::Initialize(Transform& parent, Vector2 position) {
    GetTransform().SetParent(&parent);
    GetTransform().SetLocalPosition({position, 0});
}
