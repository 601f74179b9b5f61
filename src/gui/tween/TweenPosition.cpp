/*
 * Moves an object between two local positions, which Awake first converts for the screen.
 * SetPosition starts from the current place.
 */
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
    // Converted before the base Awake, which may already place the object at beginPosition.
    beginPosition = Adapted(beginPosition);
    endPosition = Adapted(endPosition);
    Tweener::Awake();
}

Vector3 TweenPosition::Adapted(Vector3 position) const {
    if (useAbsolutePosValues) return position;
    if (needRecalculatePositions) return SizeHelper::RecalculateByFactor(position, SizeFactor::TwoFactor);
    // Only x and y are doubled on a retina screen: (10, 20, 5) becomes (20, 40, 5).
    return vx2dSystem::IsRetina() ? position * Vector3(2, 2, 1) : position;
}

void TweenPosition::TweenUpdateRuntime(float value, bool) {
    GetTransform().SetLocalPosition(glm::mix(beginPosition, endPosition, value));
}
