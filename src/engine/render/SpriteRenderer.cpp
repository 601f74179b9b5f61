/*
 * Converts the sprite's pixels to units for its bounds and its drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

REGISTER(SpriteRenderer)

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    // Flipping mirrors about the pivot, so the centre takes its sign; the size leaves it out.
    return {Vector3(sprite->untrimmed.Center(), 0) * UnitsPerPixel(),
            Vector3(sprite->untrimmed.Size(), 0) / pixelsPerUnit};
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (sprite)
        list.AddSprite(*sprite, glm::scale(GetTransform().LocalToWorld(), UnitsPerPixel()), color,
                       SharedMaterial().get());
}
