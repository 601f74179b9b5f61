#pragma once

#include "engine/scene/Scene.h"

class GUIControl;
class Tweener;

/// When an entry of a control starts to move, in seconds. A variance is the width of a random spread around the delay.
struct ShowableObject {
    float showDelay = 0;
    float showDelayVariance = 0;
    float hideDelay = 0;
    float hideDelayVariance = 0;

    float DrawShowDelay() const { return showDelay + Spread(showDelayVariance); }
    float DrawHideDelay() const { return hideDelay + Spread(hideDelayVariance); }

    RECORD(ShowableObject, showDelay, showDelayVariance, hideDelay, hideDelayVariance)

private:
    static float Spread(float variance);
};

struct TweenData : ShowableObject {
    Ref<Tweener> tween;
    float showDurationScale = 1;
    float hideDurationScale = 1;

    FIELDS(TweenData, ShowableObject, tween, showDurationScale, hideDurationScale)
};

struct ControlData : ShowableObject {
    Ref<GUIControl> control;

    FIELDS(ControlData, ShowableObject, control)
};

/// A piece of the interface that comes and goes with an animation: it plays its tweens and child controls forward to
/// show and backward to hide. A control with neither counts as both shown and hidden.
///
/// Each form of Show and Hide forwards to the next longer one, so an override of the longest sees every call. A class
/// that overrides one form keeps the others visible with `using`.
class GUIControl : public Component {
public:
    /// Runs once, up to 0.1 s after everything has stopped moving, unless the control is destroyed first.
    using Completion = Callback<GUIControl&>;

    virtual void Show() { Show(nullptr); }
    virtual void ShowImmediately() { Show(nullptr, true, true); }
    virtual void Show(Completion onFinished) { Show(std::move(onFinished), false, true); }
    virtual void Show(Completion onFinished, bool immediately, bool callInvokes) {
        Show(std::move(onFinished), immediately, 0, callInvokes);
    }
    virtual void Show(Completion onFinished, bool immediately, float delay, bool callInvokes);

    virtual void Hide() { Hide(nullptr); }
    virtual void HideImmediately() { Hide(nullptr, true, true); }
    virtual void Hide(Completion onFinished) { Hide(std::move(onFinished), false, true); }
    virtual void Hide(Completion onFinished, bool immediately, bool callInvokes) {
        Hide(std::move(onFinished), immediately, 0, callInvokes);
    }
    virtual void Hide(Completion onFinished, bool immediately, float delay, bool callInvokes);

    /// Only starts the movement: nothing is reported or deactivated.
    virtual void HideControls() { HideControls(false, 0, true); }
    virtual void HideControls(bool immediately, float delay, bool callInvokes);

    bool IsShown() const;
    bool IsHidden() const;
    bool IsAnimating() const { return !IsShown() && !IsHidden(); }
    float ShowDuration() const;
    float HideDuration() const;

    /// Switch the objects of the control, of its tweens and of its child controls.
    void ActivateControl() { SetControlActive(true); }
    void DeactivateControl() { SetControlActive(false); }

    std::vector<TweenData>& TweensData() { return tweensData; }
    std::vector<ControlData>& ControlsData() { return controlsData; }
    /// Whether a parent control goes on without waiting for this one.
    bool NotUsedForScreenAnimatingCondition() const { return notUsedForScreenAnimatingCondition; }
    void SetNotUsedForScreenAnimatingCondition(bool value) { notUsedForScreenAnimatingCondition = value; }

protected:
    struct ActionWithInvokes {
        Completion onFinished;
        bool callInvokes = true;
    };

    /// Waits until nothing moves any more, reports that, and puts a hidden control to sleep.
    virtual Routine StartAnimation(ActionWithInvokes action);
    virtual Routine WaitForRealTimeSeconds(float time);
    virtual void ShowTweenData(bool immediately, float delay);
    virtual void HideTweenData(bool immediately, float delay);
    /// For a window: its buttons take no new press until this show has ended, nor for a short moment after it came
    /// up. Returns the completion to show with in place of `onFinished`.
    Completion TakingPressesOnceShown(Completion onFinished);
    /// For a window: one that comes up while this one goes, or just after, stands in its place under the finger, and
    /// waits a moment longer for its presses. Returns the completion to hide with in place of `onFinished`.
    Completion GivingWayOnceHidden(Completion onFinished);

private:
    class InterruptionGuard;

    bool HasTween(const TweenData& entry) const;
    bool HasControl(const ControlData& entry) const;
    bool AllRestAt(bool (Tweener::*isSet)() const) const;
    float Duration(float ShowableObject::*delay, float TweenData::*scale) const;
    void SetControlActive(bool isActive);
    void SetHideObjectsActive(bool isActive);
    void ReportWhenAtRest(ActionWithInvokes action);
    void RunCompletions();

    std::vector<TweenData> tweensData;
    std::vector<ControlData> controlsData;
    bool notUsedForScreenAnimatingCondition = false;
    bool isAnimatingIgnoreTimeScale = false;
    std::vector<Ref<SceneObject>> deactivateOnHideObjects;

    std::vector<Completion> completions;  ///< Of the shows and hides that are under way, oldest first.

    COMPONENT(GUIControl, Component, tweensData, controlsData, notUsedForScreenAnimatingCondition,
              isAnimatingIgnoreTimeScale, deactivateOnHideObjects)
};
