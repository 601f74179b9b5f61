#pragma once

#include "gui/core/GUIControl.h"

class TweenScale;

/// A control that, once shown, plays a scale tween again and again, with pauses. Do not list that tween among its own.
class GUIBounceControl final : public GUIControl {
public:
    /// The one given, else the one on this object, else a new one.
    TweenScale& BounceTween();
    bool IsActive() const { return isActive; }
    void SetLoop(bool looped) { loopBounce = looped; }
    void Play();
    /// Unless `immediately`, the bounce under way is finished.
    void Stop(bool immediately);

    using GUIControl::Hide;
    using GUIControl::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;
    void Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void BounceAfter(float delay);
    void BounceDone();

    Ref<TweenScale> bounceTween;
    bool loopBounce = false;
    float startDelay = 0;
    float middleDelay = 0;
    bool randomMiddleDelay = false;
    float randomMiddleDelayPercent = 0;
    float duration = 0.8f;
    float bounceSessionTime = -1;  ///< If positive, it rests for `bounceSessionDelay` after bouncing this long.
    float bounceSessionDelay = -1;

    float sessionTime = 0;
    bool isActive = false;

    COMPONENT(GUIBounceControl, GUIControl, bounceTween, loopBounce, startDelay, middleDelay, randomMiddleDelay,
              randomMiddleDelayPercent, duration, bounceSessionTime, bounceSessionDelay)
};
