#include "gui/tween/TweenPosition.h"

#include "gui/core/SizeHelper.h"
#include "gui/toolkit/vx2dSystem.h"

REGISTER(TweenPosition)

TweenPosition& TweenPosition::SetPosition(SceneObject& object, Vector3 position, float duration) {
    TweenPosition& tween = InitGO<TweenPosition>(object, duration);
    tween.beginPosition = object.GetTransform().LocalPosition();
    tween.endPosition = position;
    tween.Play(true);
    return tween;
}

void TweenPosition::Awake() {
    for (Vector3* position : {&beginPosition, &endPosition}) {
        if (useAbsolutePosValues) break;
        if (needRecalculatePositions) {
            *position =
                SizeHelper::RecalculatePosition(*position, SizeFactor::TwoFactor, RoundFloatEnum::DontRoundFloat);
        } else if (vx2dSystem::IsRetina()) {
            *position *= Vector3(2, 2, 1);
        }
    }
    Tweener::Awake();
}

void TweenPosition::TweenUpdateRuntime(float value, bool) {
    GetTransform().SetLocalPosition(glm::mix(beginPosition, endPosition, value));
}
