/*
 * Moves a layer's tiles with the scroll and hands tiles out and back, through a pool if there is
 * one. InitLayer comes first, since it notes the template's place and fetches the pool that
 * NextTile and DeleteTile depend on. The tile list is in order of age when CreateTiles fills it,
 * but UpdateLayer rebuilds it from the layer's active children.
 */
#include "levels/backgrounds/BackgroundLayer.h"

#include "frame/render/pools/PoolManager.h"
#include "frame/render/pools/PoolableObjectInfo.h"
#include "frame/util/TransformExtension.h"

REGISTER(BackgroundLayer)

void BackgroundLayer::UpdateLayer(Vector2 characterOffset) {
    // The vertical part is turned round: an offset of (2, 3) at a relative speed of 0.5 each way
    // moves the tiles by (1, -1.5).
    const Vector3 step(characterOffset.x * relativeSpeed.x, -characterOffset.y * relativeSpeed.y, 0);

    backgroundTiles.clear();
    for (Transform* child : GetTransform().Children()) {
        // Inactive children neither move nor count as tiles until they are active again.
        if (!child->GetObject().IsActiveSelf()) continue;
        backgroundTiles.emplace_back(child);
        // In the layer's own space: a round trip through the world would lose a little with every frame.
        child->SetLocalPosition(child->LocalPosition() +
                                glm::inverse(GetTransform().Rotation()) * step / GetTransform().WorldScale());
    }
}

void BackgroundLayer::InitLayer(float /*scoreCoefficient*/, bool isNeedTile) {
    if (!backgroundTileTemplate) return;
    // Noted before any tile is placed, because the template itself serves as the first tile and is
    // moved.
    defaultTileLocalPosition = backgroundTileTemplate->LocalPosition();
    if (isNeedTile) layerPool = PoolManager::Instance()->PoolForObject(backgroundTileTemplate->GetObject());
    // With a pool the layer starts without tiles. Without one it gets a single tile, the template
    // itself.
    CreateTiles(isNeedTile ? 0 : 1);
}

Transform* BackgroundLayer::NextTile() {
    if (!backgroundTileTemplate) return nullptr;
    // The template is itself the first tile, so it too must know the pool that it will go back to. Having gone back, it
    // comes out like any other.
    if (backgroundTiles.empty() && !backgroundTileTemplate->GetComponent<PoolableObjectInfo>()) {
        if (layerPool) backgroundTileTemplate->GetObject().AddComponent<PoolableObjectInfo>().GetPool();
        return backgroundTileTemplate.Get();
    }
    const SceneObject* copy = layerPool ? layerPool->Pop() : nullptr;
    return copy ? &copy->GetTransform() : nullptr;
}

void BackgroundLayer::CreateTiles(int tilesCount) {
    for (int i = 0; i < tilesCount; ++i) {
        Transform* tile = NextTile();
        // Happens when there is no template, or when the template is in use and there is no pool
        // to draw from. The tiles made so far stay.
        if (!tile) return;
        tile->SetParent(&GetTransform());
        tile->SetLocalScale(Vector3(1));
        // Must come before the tile joins the list, since SetTilePosition takes the last entry for
        // the tile before this one.
        SetTilePosition(*tile);
        backgroundTiles.emplace_back(tile);
    }
}

void BackgroundLayer::SetTilePosition(Transform& tile) const {
    const float y = backgroundTiles.empty() ? defaultTileLocalPosition.y - LayerTileHeight() / 2
                                            : LayerTileHeight() - backgroundTiles.back()->LocalPosition().y;
    tile.SetLocalPosition({defaultTileLocalPosition.x, y, defaultTileLocalPosition.z});
}

// Only the height goes back to the template's; x and z stay as the scrolling left them.
void BackgroundLayer::ResetTilesYPosition() {
    for (const Ref<Transform>& tile : backgroundTiles)
        TransformExtension::SetLocalPositionY(*tile, defaultTileLocalPosition.y);
}

void BackgroundLayer::DeleteTile() {
    // Without a pool this destroys the whole layer object, not just one tile. With one, the tile
    // at the front of the list goes back.
    if (!layerPool) {
        Destroy(GetObject());
    } else if (!backgroundTiles.empty()) {
        layerPool->Push(backgroundTiles.front()->GetObject());
        backgroundTiles.erase(backgroundTiles.begin());
    }
}

void BackgroundLayer::DeleteTiles() {
    // Counts down from the size at the start, because with a pool DeleteTile shortens the list on
    // each pass. Without one it leaves the list alone, which is why it is cleared afterwards.
    for (std::size_t left = backgroundTiles.size(); left > 0; --left) DeleteTile();
    backgroundTiles.clear();
}

float BackgroundLayer::LayerLeftBorder() const {
    // A layer without tiles answers with its own x, as FirstTileLeftBorder does.
    return backgroundTiles.empty() ? GetTransform().Position().x
                                   : backgroundTiles.back()->Position().x - LayerTileHeight() / 2;
}

float BackgroundLayer::FirstTileLeftBorder() const {
    return backgroundTiles.empty() ? GetTransform().Position().x
                                   : backgroundTiles.front()->Position().x - LayerTileHeight();
}
