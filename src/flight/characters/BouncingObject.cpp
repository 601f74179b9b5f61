/*
 * Loads the settings into the tween, then puts it at its begin state before sending it to the end,
 * so each bounce starts afresh.
 */
#include "flight/characters/BouncingObject.h"

#include "gui/tween/TweenScale.h"

REGISTER(BouncingObject)

void BouncingObject::StartBounce(const BouncingObjectSettings& settings) {
    TweenScale& tween = *tweenScale;
    tween.beginScale = settings.beginScale;
    tween.endScale = settings.endScale;
    tween.duration = settings.duration;
    tween.animationCurve = settings.curva;
    tween.useCurve = true;
    tween.SetBeginStateImmediately();
    tween.SetEndState();
}
