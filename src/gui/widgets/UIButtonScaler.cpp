/*
 * Tweens a button's scale between its pressed and released values and counter-scales its box
 * collider. Press and release events from the item start a routine through MoveTo, and each step
 * of it goes through SetLocalScale, so the collider follows every frame.
 */
#include "gui/widgets/UIButtonScaler.h"

#include "engine/physics/BoxCollider.h"
#include "gui/core/SizeSetter.h"
#include "gui/toolkit/vx2dSystem.h"
#include "gui/toolkit/vx2dUIItem.h"

REGISTER(UIButtonScaler)

void UIButtonScaler::SetLocalScale(Vector3 value) {
    GetTransform().SetLocalScale(value);
    BoxCollider* collider = isScaleBoxCollider ? nullptr : GetComponent<BoxCollider>();
    if (!collider) return;

    // A layout may have resized it since the last time.
    if (collider->Size() != colliderSizeAsSet) {
        colliderOriginSize = collider->Size() * (!colliderSizeAsSet && vx2dSystem::IsRetina() ? 2.0f : 1.0f);
    }
    // Dividing by the scale cancels it out: a size of 90 at scale 0.9 is set to 100, which the
    // transform brings back to 90. Only x counts, and a zero x divides by 1.
    colliderSizeAsSet = colliderOriginSize / (value.x == 0 ? 1 : std::abs(value.x));
    collider->SetSize(*colliderSizeAsSet);
}

vx2dUIItem* UIButtonScaler::MyItem() const {
    return myItem ? myItem.Get() : GetComponent<vx2dUIItem>();
}

void UIButtonScaler::Awake() {
    if (!cachedUpScaleOnAwake) return;
    if (auto* setter = GetComponent<ScaleSetter>()) setter->Init();
    upScale = LocalScale();
}

void UIButtonScaler::OnEnable() {
    if (vx2dUIItem* item = MyItem()) {
        Listen(item->OnDown, &UIButtonScaler::ButtonDown);
        Listen(useOnReleaseInsteadOfOnUp ? item->OnRelease : item->OnUp, &UIButtonScaler::ButtonUp);
    }
    SetLocalScale(upScale);
}

void UIButtonScaler::MoveTo(Vector3 toScale, float duration, Tweener::Method method, Curve curve) {
    StopAllRoutines();
    StartRoutine(ScaleTween(toScale, duration, method, std::move(curve)));
}

Routine UIButtonScaler::ScaleTween(Vector3 toScale, float duration, Tweener::Method method, Curve curve) {
    // Starting from the present scale lets a release halfway through the press continue without a
    // jump.
    const Vector3 fromScale = LocalScale();
    // A duration of zero skips the loop, and with it the division, and lands on the target at
    // once.
    for (float elapsed = 0; elapsed < duration;
         elapsed += isIgnoringTimeScale ? Time::UnscaledDelta() : Time::Delta()) {
        const float eased = ApplyMethod(elapsed / duration, method);
        SetLocalScale(LerpUnclamped(fromScale, toScale, curve.IsEmpty() ? eased : curve.Evaluate(eased)));
        co_await NextFrame();
    }
    SetLocalScale(toScale);
}
