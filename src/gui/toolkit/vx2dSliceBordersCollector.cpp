/*
 * Looks a sprite's slice borders up by key, falling back on the sprite's own, turned from pixels
 * into shares of its untrimmed size.
 */
#include "gui/toolkit/vx2dSliceBordersCollector.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

REGISTER(vx2dSliceBordersCollector)

vx2dSliceBorders vx2dSliceBordersCollector::GetBordersForID(const std::string& key) const {
    if (const auto listed = borders.find(key); listed != borders.end()) return listed->second;

    // Without a '+', npos + 1 wraps to 0 and the whole key is the name.
    const Sprite* sprite = Sprite::Find(key.substr(key.find('+') + 1));
    if (!sprite || !sprite->borders) return {};
    const Sprite::Borders& pixels = *sprite->borders;
    const Vector2 size = sprite->untrimmed.Size();
    return {pixels.top / size.y, pixels.bottom / size.y, pixels.left / size.x, pixels.right / size.x};
}
