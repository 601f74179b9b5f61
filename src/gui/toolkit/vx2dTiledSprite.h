#pragma once

#include "gui/toolkit/vx2dSizedSprite.h"

/// A sprite repeated over a rectangle.
class vx2dTiledSprite final : public vx2dSizedSprite {
private:
    SpriteGeometry Geometry() override;

    COMPONENT(vx2dTiledSprite, vx2dSizedSprite)
};
