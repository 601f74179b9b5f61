/*
 * Blends the local scale of targetTransform, or of its own object. SetScale starts from the
 * current scale and plays forward.
 */
#include "gui/tween/TweenScale.h"

REGISTER(TweenScale)

TweenScale& TweenScale::SetScale(SceneObject& object, Vector3 scale, float duration) {
    TweenScale& tween = InitGO<TweenScale>(object, duration);
    tween.beginScale = tween.CurrentScale();
    tween.endScale = scale;
    tween.Play(true);
    return tween;
}

void TweenScale::TweenUpdateRuntime(float value, bool) {
    SetCurrentScale(LerpUnclamped(beginScale, endScale, value));
}
