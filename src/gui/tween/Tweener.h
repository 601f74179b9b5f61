#pragma once

#include "engine/core/Curve.h"
#include "gui/tween/ITweener.h"
#include "gui/tween/IgnoreTimeScale.h"
#include "gui/tween/InvokeData.h"

/// Moves a factor between 0 and 1 while it is enabled, eases it, and hands it to its kind, which writes a colour, a
/// scale or the like. It disables itself when it wakes, so it never runs until it is told to.
class Tweener : public IgnoreTimeScale, public ITweener, public ITweenerMini {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
    NESTED_ENUM(Method, Linear, EaseIn, EaseOut, EaseInOut)
    enum class Style { Once, Loop, PingPong };
    NESTED_ENUM(Style, Once, Loop, PingPong)

    /// Fires when the factor rises past `time`.
    struct TimedCallback {
        TweenCallback callback;
        float time = 0;
    };

    /// Shapes `t`, which lies in [0, 1].
    static float Ease(Method method, float t, bool isSteeper);

    /// The object's tween of that kind, added if need be, at factor 0. Its other settings stay.
    template <class T>
    static T& InitGO(SceneObject& object, std::optional<float> duration = std::nullopt) {
        T* existing = object.GetComponent<T>();
        T& tween = existing ? *existing : object.AddComponent<T>();
        tween.duration = duration.value_or(tween.duration);
        tween.factor = 0;
        return tween;
    }

    /// Goes on from where it stands; to replay, call ResetTween first.
    void Play(bool forward);
    void Reverse() { isReversed = !isReversed; }
    bool IsReversed() const { return isReversed; }
    void SetReversed(bool value) { isReversed = value; }
    /// Jumps to where a run in the current direction begins.
    void ResetTween(bool isFinished = false);
    void Sample(float value, bool isFinished);

    float Factor() const { return factor; }
    /// Signed, per second.
    float AmountPerDelta();
    /// Makes the next run wait.
    void SetDelay(float seconds);
    void ResetScaleDuration() { scaleDuration = 1; }
    void SwitchOnCurve() { useCurve = true; }
    void SwitchOffCurve() { useCurve = false; }

    bool IsBeginStateSet() const override;
    bool IsEndStateSet() const override;
    void SetBeginState(float delay = 0, TweenCallback onFinished = nullptr) override;
    void SetEndState(float delay = 0, TweenCallback onFinished = nullptr) override;
    void SetBeginStateDefault() { SetBeginState(); }
    void SetEndStateDefault() { SetEndState(); }
    void SetBeginStateImmediately() override;
    void SetEndStateImmediately() override;

    void AddOnFinishedDelegate(TweenCallback callback) override;
    void RemoveOnFinishedDelegate(const TweenCallback& callback) override;
    void SetOnFinishedDelegate(TweenCallback callback) override;
    std::string TargetName() const override { return GetObject().Name(); }
    bool IsRun() const override { return IsEnabled(); }

    /// A key that is taken keeps its callback.
    void AddTimedCallback(const std::string& key, TimedCallback timedCallback);
    void AddTimedCallback(const std::string& key, float time, TweenCallback call) {
        AddTimedCallback(key, {std::move(call), time});
    }
    void RemoveTimedCallback(std::string_view key);
    void ClearAllTimedCallbacks() { timedCallbacks.clear(); }
    /// For those who need only one: replaces it, or with null removes it.
    void SetTimedCallback(float time, TweenCallback call);

    /// Calls `action` after `waitTime` of scaled time.
    void RunWaitTimer(float waitTime, Callback<> action);
    void ResetWaitTimer();

    Method method = Method::Linear;
    Style style = Style::Once;
    Curve animationCurve{{{0, 0, 0, 1}, {1, 1, 1, 0}}};  ///< Applied after the easing; it may overshoot.
    bool useCurve = false;
    bool ignoreTimeScale = true;
    float duration = 1;
    float scaleDuration = 1;
    bool steeperCurves = true;
    InvokeData invokeWhenFinished;
    bool shouldSetBeginStateAtStart = false;
    /// A control does not wait for this tween. Set it on all that loop.
    bool notUsedForScreenAnimatingCondition = false;

protected:
    void Awake() override;
    void Update() override;
    virtual void TweenUpdateRuntime(float value, bool isFinished) = 0;

private:
    void RunTo(bool toBegin, float runDelay, TweenCallback callback);
    void FireTimedCallbacks(float from);
    void ApplyStyle();
    void Finish();
    Routine WaitAndDo(float waitTime);

    float factor = 0;
    bool isReversed = false;
    float delay = 0;
    std::optional<double> startTime;  ///< None until the first frame of a run.
    float amountPerDelta = 1;         ///< PingPong flips its sign, which lasts until the duration changes.
    Vector2 cachedDurations{-1};
    std::vector<TweenCallback> onFinished;
    std::vector<std::pair<std::string, TimedCallback>> timedCallbacks;
    Callback<> waitAndDoCallback;

    COMPONENT(Tweener, Component, method, style, animationCurve, useCurve, ignoreTimeScale, duration, scaleDuration,
              steeperCurves, invokeWhenFinished, shouldSetBeginStateAtStart, notUsedForScreenAnimatingCondition, delay)
};
