/*
 * Shows and hides a tree of controls by running their tweens, and reports once everything has come
 * to rest. Show and Hide start the control's own tweens, pass the call on to its child controls
 * and then leave a StartAnimation routine to watch them. Callbacks wait in the shared completions
 * list, so whichever routine finishes first runs all of them. Routines need an active object; an
 * inactive control therefore jumps straight to its final state.
 */
#include "gui/core/GUIControl.h"

#include "engine/core/Random.h"
#include "frame/app/CustomDebug.h"
#include "gui/toolkit/vx2dUIManager.h"
#include "gui/tween/Tweener.h"

REGISTER(GUIControl)

namespace {

// Below this x or y scale, a hidden control counts as shrunk away and is deactivated.
constexpr float VanishedScale = 0.01f;

}  // namespace

/// Deactivating a control ends its routines, but the curtain, the popup queue and the input lock still count on the
/// completions. This lives in the routine and sees to them.
class GUIControl::InterruptionGuard {
public:
    explicit InterruptionGuard(GUIControl& initialControl) : control(initialControl) {}
    InterruptionGuard(const InterruptionGuard&) = delete;
    ~InterruptionGuard() {
        // The control may have been destroyed together with the routine, and an empty list means
        // that nobody is waiting.
        if (!IsLive(control) || control->completions.empty()) return;
        if (control->GetObject().IsActiveInHierarchy()) {
            // The object is still active, so a new routine can take over the wait. It brings no
            // action of its own because the pending ones are still in the list.
            control->StartRoutine(control->StartAnimation({}));
        } else {
            control->RunCompletions();
        }
    }

    // For a wait that has ended normally: the routine then runs the completions itself.
    void Dismiss() { control = nullptr; }

private:
    Ref<GUIControl> control;
};

float ShowableObject::Spread(float variance) {
    // Centred on zero: a variance of 0.4 gives a shift between -0.2 and 0.2.
    return variance == 0 ? 0 : Random::Range(-variance / 2, variance / 2);
}

void GUIControl::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    GetObject().SetActive(true);
    SetHideObjectsActive(true);
    // Still inactive after the activation above means that a parent is off. The second call passes
    // true for `immediately`, so it cannot come back here.
    if (!immediately && !GetObject().IsActiveInHierarchy()) {
        Show(std::move(onFinished), true, delay, callInvokes);
        return;
    }

    ShowTweenData(immediately, delay);
    for (const ControlData& entry : controlsData) {
        // Delays add up on the way down: 0.2 passed in and 0.3 drawn for a child make 0.5, to
        // which its own children add theirs.
        if (HasControl(entry)) entry.control->Show(nullptr, immediately, entry.DrawShowDelay() + delay, callInvokes);
    }

    ReportWhenAtRest({std::move(onFinished), callInvokes});
}

// Begins the appearing at once and returns a completion that ends it, so the returned completion
// has to run for the two to balance.
GUIControl::Completion GUIControl::TakingPressesOnceShown(Completion onFinished) {
    // Without the manager there are no touches to hold back.
    if (const Ref<vx2dUIManager> touches = vx2dUIManager::Instance__NoCreate()) touches->BeginAppearing(GetTransform());
    return [root = Ref<Transform>(GetTransform()), onFinished = std::move(onFinished)](GUIControl& control) {
        // Looked up again, since the manager or the transform may be gone by the time the
        // animation ends.
        const Ref<vx2dUIManager> touches = vx2dUIManager::Instance__NoCreate();
        if (touches && IsLive(root)) touches->EndAppearing(*root);
        onFinished(control);
    };
}

// The counterpart for hiding: the disappearing begins with this call and ends in the returned
// completion.
GUIControl::Completion GUIControl::GivingWayOnceHidden(Completion onFinished) {
    if (const Ref<vx2dUIManager> touches = vx2dUIManager::Instance__NoCreate())
        touches->BeginDisappearing(GetTransform());
    return [root = Ref<Transform>(GetTransform()), onFinished = std::move(onFinished)](GUIControl& control) {
        const Ref<vx2dUIManager> touches = vx2dUIManager::Instance__NoCreate();
        if (touches && IsLive(root)) touches->EndDisappearing(*root);
        onFinished(control);
    };
}

void GUIControl::Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    if (!immediately && !GetObject().IsActiveInHierarchy()) {
        Hide(std::move(onFinished), true, delay, callInvokes);
        return;
    }

    HideControls(immediately, delay, callInvokes);
    // An immediate hide reports before it returns, without using the completions list, and leaves
    // the control's own object active. The animated one leaves these steps to StartAnimation.
    if (immediately) {
        SetHideObjectsActive(false);
        onFinished(*this);
    } else {
        ReportWhenAtRest({std::move(onFinished), callInvokes});
    }
}

void GUIControl::HideControls(bool immediately, float delay, bool callInvokes) {
    HideTweenData(immediately, delay);
    for (const ControlData& entry : controlsData) {
        if (HasControl(entry)) entry.control->Hide(nullptr, immediately, entry.DrawHideDelay() + delay, callInvokes);
    }
}

bool GUIControl::IsShown() const {
    // A control without tweens and children passes this test and IsHidden alike, as there is
    // nothing to contradict either.
    return AllRestAt(&Tweener::IsEndStateSet);
}

bool GUIControl::IsHidden() const {
    return AllRestAt(&Tweener::IsBeginStateSet);
}

float GUIControl::ShowDuration() const {
    return Duration(&ShowableObject::showDelay, &TweenData::showDurationScale);
}

float GUIControl::HideDuration() const {
    return Duration(&ShowableObject::hideDelay, &TweenData::hideDurationScale);
}

Routine GUIControl::StartAnimation(ActionWithInvokes action) {
    // Stored on the control, not in the routine, so the callback outlives a routine that is cut
    // short. It has to be in the list before the guard can look after it.
    if (action.onFinished) completions.push_back(std::move(action.onFinished));
    InterruptionGuard guard(*this);
    // Looked at in every frame, in game time unless the control ignores its scale: the input locks and the popup
    // queue wait on these completions, and one that came up to a tenth of a second late would drop the presses on a
    // window that has already come to rest.
    while (IsAnimating()) {
        // Waits at least one frame, and goes on waiting while game time stands still.
        do co_await NextFrame();
        while (!isAnimatingIgnoreTimeScale && Time::Delta() == 0);
    }
    guard.Dismiss();
    RunCompletions();

    // Asked after the completions, since one of them may have shown the control again.
    if (!IsHidden()) co_return;
    SetHideObjectsActive(false);
    const Vector3 scale = GetTransform().LocalScale();
    // A control that was hidden without shrinking, for example by moving away, keeps its object
    // active.
    if (scale.x < VanishedScale || scale.y < VanishedScale) GetObject().SetActive(false);
}

Routine GUIControl::WaitForRealTimeSeconds(float time) {
    co_await RealSeconds(time);
}

void GUIControl::ShowTweenData(bool immediately, float delay) {
    for (const TweenData& entry : tweensData) {
        if (!HasTween(entry)) continue;
        Tweener& tween = *entry.tween;
        if (immediately) {
            tween.SetEndStateImmediately();
            tween.SetEnabled(false);
        } else {
            // Written before each run because showing and hiding share the tween but have separate
            // scales.
            tween.scaleDuration = entry.showDurationScale;
            // Rewinds first, so a show that interrupts a hide starts again from the beginning.
            // HideTweenData makes no such jump.
            tween.SetBeginStateImmediately();
            tween.SetEndState(entry.DrawShowDelay() + delay, nullptr);
        }
    }
}

void GUIControl::HideTweenData(bool immediately, float delay) {
    for (const TweenData& entry : tweensData) {
        if (!HasTween(entry)) continue;
        Tweener& tween = *entry.tween;
        if (immediately) {
            tween.SetBeginStateImmediately();
            tween.SetEnabled(false);
        } else {
            tween.scaleDuration = entry.hideDurationScale;
            tween.SetBeginState(entry.DrawHideDelay() + delay);
        }
    }
}

bool GUIControl::HasTween(const TweenData& entry) const {
    // A missing reference is logged and its entry skipped, so the other tweens still run.
    if (!entry.tween) CustomDebug::LogError("{}: Tween on GUIControl component not set!", GetObject().Name());
    return static_cast<bool>(entry.tween);
}

bool GUIControl::HasControl(const ControlData& entry) const {
    if (!entry.control) CustomDebug::LogError("{}: Child control on GUIControl component not set!", GetObject().Name());
    return static_cast<bool>(entry.control);
}

bool GUIControl::AllRestAt(bool (Tweener::*isSet)() const) const {
    const auto tweenRests = [&](const TweenData& entry) {
        // Missing and exempt tweens count as resting; otherwise they could hold up the completions
        // for good.
        return !entry.tween || entry.tween->notUsedForScreenAnimatingCondition || (*entry.tween.*isSet)();
    };
    const auto controlRests = [&](const ControlData& entry) {
        // An exempt child takes everything below it out of the test as well.
        return !entry.control || entry.control->notUsedForScreenAnimatingCondition || entry.control->AllRestAt(isSet);
    };
    return std::ranges::all_of(tweensData, tweenRests) && std::ranges::all_of(controlsData, controlRests);
}

// The longest branch counts, not the sum. A tween with delay 0.2, duration 0.5 and scale 2 takes
// 1.2; a child with delay 0.3 that needs 1.0 takes 1.3, so the result is 1.3. Controls must not
// contain each other in a circle, or this would never return.
float GUIControl::Duration(float ShowableObject::*delay, float TweenData::*scale) const {
    float longest = 0;
    for (const TweenData& entry : tweensData) {
        if (entry.tween) longest = std::max(longest, entry.*delay + entry.tween->duration * entry.*scale);
    }
    for (const ControlData& entry : controlsData) {
        if (entry.control) longest = std::max(longest, entry.*delay + entry.control->Duration(delay, scale));
    }
    return longest;
}

// Switches the objects of the whole tree directly, without touching tween states or running
// completions.
void GUIControl::SetControlActive(bool isActive) {
    GetObject().SetActive(isActive);
    for (const TweenData& entry : tweensData) {
        if (entry.tween) entry.tween->GetObject().SetActive(isActive);
    }
    for (const ControlData& entry : controlsData) {
        if (entry.control) entry.control->SetControlActive(isActive);
    }
}

void GUIControl::SetHideObjectsActive(bool isActive) {
    for (const Ref<SceneObject>& hidden : deactivateOnHideObjects) {
        if (hidden) hidden->SetActive(isActive);
    }
}

void GUIControl::ReportWhenAtRest(ActionWithInvokes action) {
    // An inactive object cannot run the routine, so the callback is called right away instead of
    // waiting.
    if (GetObject().IsActiveInHierarchy()) {
        StartRoutine(StartAnimation(std::move(action)));
    } else {
        action.onFinished(*this);
    }
}

void GUIControl::RunCompletions() {
    // The list is emptied before the first call, so a completion that calls Show or Hide adds to a
    // new list and not to the one being walked, and none runs twice.
    for (const Completion& completion : std::exchange(completions, {})) Guarded([&] { completion(*this); });
}
