/*
 * Builds nine-part geometry from the borders that the sprite's collection gives, or from default
 * ones when it has no collection, and rebuilds it when borderOnly changes.
 */
#include "gui/toolkit/vx2dSlicedSprite.h"

REGISTER(vx2dSlicedSprite)

void vx2dSlicedSprite::SetBorderOnly(bool value) {
    if (std::exchange(borderOnly, value) != value) UpdateGeometry();
}

vx2dSliceBorders vx2dSlicedSprite::Borders() {
    return Collection() ? Collection()->GetSliceBordersForSrite(SpriteId()) : vx2dSliceBorders();
}

SpriteGeometry vx2dSlicedSprite::Geometry() {
    return SpriteGeometry::Sliced(*CurrentSprite(), DrawnRect(), Borders(), borderOnly);
}
