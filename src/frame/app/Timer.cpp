#include "frame/app/Timer.h"

#include "engine/core/Math.h"
#include "frame/app/CustomDebug.h"

std::optional<Timer> Timer::Create(float maxTime, bool isLoop) {
    if (maxTime < 0) {
        CustomDebug::LogError("Create Timer ERROR : maxTime < 0!!!");
        return std::nullopt;
    }
    return Timer(maxTime, isLoop);
}

void Timer::Start(Action onFinished) {
    if (isStarted) return;
    isStarted = true;
    isPaused = false;
    currentTimer = 0;
    RearmEvents();
    onFinishedCallback = std::move(onFinished);
}

void Timer::Stop() {
    if (!isStarted) return;
    isStarted = false;
    isPaused = false;
    currentTimer = 0;
}

void Timer::Update(float deltaTime) {
    if (!isStarted || isPaused) return;
    if (currentTimer > maxTime) return Finish();
    currentTimer += deltaTime;
    Report(deltaTime, 0);
}

void Timer::LoopUpdate(float deltaTime) {
    if (!isStarted || isPaused) return;
    currentTimer += deltaTime;
    const float lapStart = maxTime * static_cast<float>(loopCount);
    if (currentTimer <= maxTime * (static_cast<float>(loopCount) + 1)) return Report(deltaTime, lapStart);

    const int laps = maxTime > 0 ? RoundToInt(currentTimer / maxTime) - loopCount : 1;
    loopCount += laps;
    const auto watch = life.Watch();
    for (int lap = 0; lap < laps; ++lap) {
        for (const auto& [name, event] : OrderedMap(timerEvents)) {
            if (!event.isTriggered) event.action(*this);
            if (watch.expired()) return;
        }
        OnFinished(*this);
        if (watch.expired()) return;
    }
    RearmEvents();
}

void Timer::Report(float deltaTime, float lapStart) {
    const auto watch = life.Watch();
    OnUpdate(*this, deltaTime);
    // By index, since an action may add or remove events.
    for (std::size_t i = 0; !watch.expired() && i < timerEvents.size(); ++i) {
        TimerEvent& event = timerEvents.begin()[i].second;
        if (event.isTriggered || lapStart + event.time > currentTimer) continue;
        event.isTriggered = true;
        event.action(*this);
    }
}

void Timer::Finish() {
    isStarted = false;
    // Taken first, so that a callback can start the timer again with another.
    const Action callback = std::exchange(onFinishedCallback, nullptr);
    const auto watch = life.Watch();
    OnFinished(*this);
    if (!watch.expired()) callback(*this);
    if (!watch.expired() && isLoop) Start();
}

void Timer::RearmEvents() {
    for (auto& [name, event] : timerEvents) event.isTriggered = false;
}

void Timer::AddEvent(const std::string& eventName, float time, Action action) {
    if (eventName.empty() || time < 0 || time > maxTime || !action || timerEvents.Contains(eventName)) return;
    timerEvents[eventName] = {time, std::move(action)};
}

void Timer::SetEventTime(std::string_view eventName, float newTime) {
    if (TimerEvent* event = timerEvents.Find(eventName); event && newTime >= 0) event->time = newTime;
}

void Timer::SetEventAction(std::string_view eventName, Action action) {
    if (TimerEvent* event = timerEvents.Find(eventName); event && action) event->action = std::move(action);
}

void Timer::SetMaxTime(float value) {
    if (value >= 0) maxTime = value;
}

float Timer::CurrentT() const {
    return maxTime > 0 ? Clamp01(currentTimer / maxTime) : 0;
}

float Timer::LoopCurrentT() const {
    return maxTime > 0 ? Clamp01(Repeat(currentTimer, maxTime) / maxTime) : 0;
}

std::string Timer::GetTimeHHMMSS(float sec) {
    const auto part = [](float value) { return Clamp(FloorToInt(value), 0, 60); };
    return fmt::format("{:02}:{:02}:{:02}", part(sec / 3600), part(std::fmod(sec / 60, 60.0f)),
                       part(std::fmod(sec, 60.0f)));
}
