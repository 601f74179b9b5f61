#pragma once

#include "gui/toolkit/vx2dSprite.h"

/// A sprite that shows the whole of a texture from outside the atlases, centred, a texel to the unit.
class vx2dSpriteFromTexture final : public vx2dSprite {
public:
    void Create(std::shared_ptr<Texture> picture);
    /// Stops showing the texture, but keeps it for whoever unloads it.
    void Clear();

    std::shared_ptr<Texture> texture;

    COMPONENT(vx2dSpriteFromTexture, vx2dSprite)
};
