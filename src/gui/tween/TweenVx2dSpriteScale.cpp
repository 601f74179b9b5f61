/*
 * Blends a sprite's scale, looking the sprite up at the first sample if none was assigned.
 */
#include "gui/tween/TweenVx2dSpriteScale.h"

#include "gui/toolkit/vx2dSprite.h"

REGISTER(TweenVx2dSpriteScale)

void TweenVx2dSpriteScale::TweenUpdateRuntime(float value, bool) {
    if (!sprite) sprite = GetComponent<vx2dSprite>();
    sprite->SetScale(LerpUnclamped(beginScale, endScale, value));
}
