/*
 * Blends each Euler angle on its own, so a turn from 0 to 270 degrees passes 135 halfway instead
 * of going back through -45.
 */
#include "gui/tween/TweenRotation.h"

REGISTER(TweenRotation)

TweenRotation& TweenRotation::SetRatation(SceneObject& object, Vector3 rotation, float duration) {
    TweenRotation& tween = InitGO<TweenRotation>(object, duration);
    tween.beginRotation = tween.CurrentRotation();
    tween.endRotation = rotation;
    tween.Play(true);
    return tween;
}

void TweenRotation::TweenUpdateRuntime(float value, bool) {
    SetCurrentRotation(LerpUnclamped(beginRotation, endRotation, value));
}
