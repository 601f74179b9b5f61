/*
 * Fades the global ambient light from its present colour to a given one. Each step overwrites
 * Graphics::ambientLight, so of two such tweens running together the last to step wins.
 */
#include "gui/tween/TweenAmbientLight.h"

#include "engine/render/Graphics.h"

REGISTER(TweenAmbientLight)

TweenAmbientLight& TweenAmbientLight::SetGlobalAmbientColor(SceneObject& object, Color color, float duration) {
    TweenAmbientLight& tween = InitGO<TweenAmbientLight>(object, duration);
    tween.beginColor = Graphics::ambientLight;
    tween.endColor = color;
    tween.Play(true);
    return tween;
}

void TweenAmbientLight::TweenUpdateRuntime(float value, bool) {
    Graphics::ambientLight = Lerp(beginColor, endColor, value);
}
