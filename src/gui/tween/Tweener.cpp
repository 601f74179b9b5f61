/*
 * Drives an enabled tween from frame to frame: Update advances the factor by the elapsed time,
 * fires the timed callbacks passed on the way, then sends the factor through Ease, the optional
 * curve and the subclass's TweenUpdateRuntime. Play only sets the direction and enables. Style
 * Once ends in Finish, while Loop and PingPong fold the factor back into range and run on.
 */
#include "gui/tween/Tweener.h"

REGISTER(Tweener)

namespace {

constexpr float TWEEN_FACTOR_EPSILON = 0.001f;
/// The rate of a tween without a duration: it ends in its next frame.
constexpr float InstantRate = 10000;
constexpr const char* SingleCallbackKey = "oldVersionDefaultKey";

float Square(float value) {
    return value * value;
}

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

// At t = 0.5 EaseIn gives about 0.29, or 0.09 when steeper; EaseOut mirrors it with 0.71 and 0.91.
float Tweener::Ease(Method method, float t, bool isSteeper) {
    switch (method) {
        case Method::Linear: break;
        case Method::EaseIn: t = 1 - std::sin((1 - t) * Pi / 2); return isSteeper ? Square(t) : t;
        case Method::EaseOut: t = std::sin(t * Pi / 2); return isSteeper ? 1 - Square(1 - t) : t;
        case Method::EaseInOut: {
            t -= std::sin(2 * Pi * t) / (2 * Pi);
            const float fromMiddle = 2 * t - 1;
            // Squares the distance to the nearer end, separately for each half, so 0, 0.5 and 1
            // stay fixed: t = 0.25 has become 0.09 above and ends near 0.02.
            return isSteeper ? Sign(fromMiddle) * (1 - Square(1 - std::abs(fromMiddle))) * 0.5f + 0.5f : t;
        }
    }
    return t;
}

void Tweener::Play(bool forward) {
    isReversed = !forward;
    SetEnabled(true);
}

void Tweener::ResetTween(bool isFinished) {
    factor = isReversed ? 1 : 0;
    Sample(factor, isFinished);
}

void Tweener::Sample(float value, bool isFinished) {
    const float eased = Ease(method, Clamp01(value), steeperCurves);
    // The input is clamped but the curve's result is not, so a subclass may receive a value
    // outside 0 to 1.
    TweenUpdateRuntime(useCurve && !animationCurve.IsEmpty() ? animationCurve.Evaluate(eased) : eased, isFinished);
}

float Tweener::AmountPerDelta() {
    const Vector2 durations(duration, scaleDuration);
    // Works the rate out again only when either duration changed. Duration 2 with scale 0.5 lasts
    // 1 second, a rate of 1. The new rate is positive, which drops a PingPong flip.
    if (std::exchange(cachedDurations, durations) != durations) {
        const float seconds = scaleDuration * duration;
        amountPerDelta = seconds > 0 ? 1 / seconds : InstantRate;
    }
    return isReversed ? -amountPerDelta : amountPerDelta;
}

void Tweener::SetDelay(float seconds) {
    delay = seconds;
    // Update sets a new start time only when there is none; Play alone does not bring the delay
    // back.
    startTime.reset();
}

bool Tweener::IsBeginStateSet() const {
    return !IsEnabled() && factor < TWEEN_FACTOR_EPSILON;
}

bool Tweener::IsEndStateSet() const {
    return !IsEnabled() && factor > 1 - TWEEN_FACTOR_EPSILON;
}

void Tweener::SetBeginState(float newDelay, TweenCallback newOnFinished) {
    RunTo(true, newDelay, std::move(newOnFinished));
}

void Tweener::SetEndState(float newDelay, TweenCallback newOnFinished) {
    RunTo(false, newDelay, std::move(newOnFinished));
}

void Tweener::SetBeginStateImmediately() {
    // Writes the state without calling the finish listeners or changing whether the tween is
    // enabled.
    Sample(factor = 0, true);
}

void Tweener::SetEndStateImmediately() {
    Sample(factor = 1, true);
}

void Tweener::AddOnFinishedDelegate(TweenCallback callback) {
    if (callback) onFinished.push_back(std::move(callback));
}

void Tweener::RemoveOnFinishedDelegate(const TweenCallback& callback) {
    std::erase(onFinished, callback);
}

void Tweener::SetOnFinishedDelegate(TweenCallback callback) {
    onFinished.clear();
    AddOnFinishedDelegate(std::move(callback));
}

void Tweener::AddTimedCallback(const std::string& key, TimedCallback timedCallback) {
    const bool isTaken = std::ranges::any_of(timedCallbacks, [&](const auto& entry) { return entry.first == key; });
    if (!key.empty() && timedCallback.callback && !isTaken) timedCallbacks.emplace_back(key, std::move(timedCallback));
}

void Tweener::RemoveTimedCallback(std::string_view key) {
    std::erase_if(timedCallbacks, [&](const auto& entry) { return entry.first == key; });
}

void Tweener::SetTimedCallback(float time, TweenCallback call) {
    // The old entry has to go first, because AddTimedCallback ignores a key that is taken.
    RemoveTimedCallback(SingleCallbackKey);
    AddTimedCallback(SingleCallbackKey, time, std::move(call));
}

void Tweener::RunWaitTimer(float waitTime, Callback<> action) {
    waitAndDoCallback = std::move(action);
    StartRoutine(WaitAndDo(waitTime));
}

void Tweener::ResetWaitTimer() {
    waitAndDoCallback = nullptr;
    StopAllRoutines();
}

void Tweener::Awake() {
    if (shouldSetBeginStateAtStart) SetBeginStateImmediately();
    SetEnabled(false);
}

void Tweener::Update() {
    const double clock = ignoreTimeScale ? Time::RealNow() : Time::Now();
    // The delay counts from the first Update, not from the call to SetDelay.
    if (!startTime) startTime = clock + delay;
    if (clock < *startTime) return;

    const float previous = factor;
    factor += (ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) * AmountPerDelta();
    FireTimedCallbacks(previous);

    // Landing exactly on an end does not count: the run ends in the frame that goes past it.
    const bool isPastAnEnd = factor > 1 || factor < 0;
    if (isPastAnEnd && style == Style::Once) {
        Finish();
        return;
    }
    if (isPastAnEnd) ApplyStyle();
    Sample(factor, false);
}

void Tweener::RunTo(bool toBegin, float runDelay, TweenCallback callback) {
    if (GetObject().IsActiveInHierarchy()) {
        SetDelay(runDelay);
        // Replaces the earlier listeners; a null callback just clears them.
        SetOnFinishedDelegate(std::move(callback));
        Play(!toBegin);
        return;
    }
    // No frame would come to end a run, and a control would wait for it for ever.
    SetEnabled(false);
    toBegin ? SetBeginStateImmediately() : SetEndStateImmediately();
    callback(*this);
}

void Tweener::FireTimedCallbacks(float from) {
    // By index, since a callback may change the list.
    for (std::size_t i = 0; i < timedCallbacks.size(); ++i) {
        // A copy, so that the callback may remove its own entry. A falling factor never meets the
        // test below.
        const TimedCallback timed = timedCallbacks[i].second;
        if (from < timed.time && timed.time < factor) timed.callback(*this);
    }
}

void Tweener::ApplyStyle() {
    if (style == Style::Loop) {
        // 1.2 wraps to 0.2, and -0.2 in reverse to 0.8.
        factor = Fraction(factor);
    } else {
        // Reflects at the end that was passed: 1.2 becomes 0.8 and -0.2 becomes 0.2. The rate then
        // changes sign to match.
        factor = factor > 1 ? 1 - Fraction(factor) : Fraction(-factor);
        amountPerDelta = -amountPerDelta;
    }
}

void Tweener::Finish() {
    // The last step usually overshoots, so the final sample is pinned to the exact end.
    factor = Clamp01(factor);
    Sample(factor, true);
    // Disabled before the listeners run, so that one of them can call Play and have the new run
    // last. They are called from a copy, since they may edit the list.
    SetEnabled(false);
    for (const TweenCallback& callback : std::vector(onFinished)) callback(*this);
    invokeWhenFinished.Call();
}

Routine Tweener::WaitAndDo(float waitTime) {
    co_await Seconds(waitTime);
    waitAndDoCallback();
}
