/*
 * Turns byte channels into fractions for the sprite, so 255 becomes 1 and 51 becomes 0.2.
 */
#include "levels/backgrounds/tiles/Cloud.h"

#include "gui/toolkit/vx2dBaseSprite.h"

REGISTER(Cloud)

void Cloud::SetColor(Color32 color) {
    const Vector4 channels = Vector4(color.r, color.g, color.b, color.a) / 255.0f;
    cloudSprite->SetColor({channels.r, channels.g, channels.b, channels.a});
}
