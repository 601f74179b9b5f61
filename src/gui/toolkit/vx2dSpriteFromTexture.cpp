/*
 * Shows a loose texture by wrapping it in a sprite, and clears the sprite without letting go of
 * the texture.
 */
#include "gui/toolkit/vx2dSpriteFromTexture.h"

#include "engine/render/Sprite.h"

REGISTER(vx2dSpriteFromTexture)

void vx2dSpriteFromTexture::Create(std::shared_ptr<Texture> picture) {
    texture = std::move(picture);
    SetSprite(Sprite::FromTexture(texture));
}

void vx2dSpriteFromTexture::Clear() {
    SetSprite(std::shared_ptr<const vx2dSpriteDefinition>());
}
