/*
 * Lays the current sprite out as tiles over the drawn rectangle.
 */
#include "gui/toolkit/vx2dTiledSprite.h"

REGISTER(vx2dTiledSprite)

SpriteGeometry vx2dTiledSprite::Geometry() {
    return SpriteGeometry::Tiled(*CurrentSprite(), DrawnRect());
}
