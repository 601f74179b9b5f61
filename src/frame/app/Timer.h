#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "frame/util/OrderedMap.h"

/// A countdown that its owner ticks, with scaled or real time as it likes. It finishes one tick late: the tick that
/// passes MaxTime still counts, and the next one finishes. Any callback may replace or destroy its timer.
class Timer final {
public:
    using Action = Callback<Timer&>;
    using UpdateCallback = Callback<Timer&, float>;

    /// Raised at every finish, before the callback given to Start.
    Event<Timer&> OnFinished;
    /// Called with the time of every tick that counts.
    UpdateCallback OnUpdate;

    explicit Timer(float initialMaxTime = 0, bool initialIsLoop = false)
        : maxTime(initialMaxTime), isLoop(initialIsLoop) {}
    /// Nothing for a negative time.
    static std::optional<Timer> Create(float maxTime, bool isLoop = false);

    /// Ignored while running. The callback runs once, also when the timer loops.
    void Start(Action onFinished = nullptr);
    void Pause() { isPaused = isStarted; }
    void Resume() { isPaused = false; }
    /// Calls nobody.
    void Stop();

    void Update(float deltaTime);
    /// In place of Update: keeps counting beyond MaxTime, and raises OnFinished for each lap.
    void LoopUpdate(float deltaTime);

    /// Calls `action` once a run, `time` seconds in. Ignored for a name in use and for a time outside the run.
    void AddEvent(const std::string& eventName, float time, Action action);
    void SetEventTime(std::string_view eventName, float newTime);
    void SetEventAction(std::string_view eventName, Action action);
    void RemoveEvent(std::string_view eventName) { timerEvents.Remove(eventName); }

    float MaxTime() const { return maxTime; }
    /// Ignores a negative time.
    void SetMaxTime(float value);
    bool IsLoop() const { return isLoop; }
    void SetIsLoop(bool value) { isLoop = value; }

    float CurrentTime() const { return currentTimer; }
    /// Negative once the last counting tick has passed the end.
    float LeftTime() const { return maxTime - currentTimer; }
    /// The share of the run, or of the lap, that has passed.
    float CurrentT() const;
    float LoopCurrentT() const;
    int LoopCount() const { return loopCount; }

    bool IsStarted() const { return isStarted; }
    bool IsPaused() const { return isPaused; }
    /// Also before the first start.
    bool IsFinished() const { return !isStarted; }

    /// "01:02:03". The hours stop at 60.
    static std::string GetTimeHHMMSS(float sec);

private:
    struct TimerEvent {
        float time = 0;
        Action action;
        bool isTriggered = false;
    };

    /// Lets a tick see that a callback has destroyed or overwritten the timer.
    class Life final {
    public:
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) {
            token = std::make_shared<char>();
            return *this;
        }

        std::weak_ptr<void> Watch() const { return token; }

    private:
        std::shared_ptr<void> token = std::make_shared<char>();
    };

    void Report(float deltaTime, float lapStart);
    void Finish();
    void RearmEvents();

    float maxTime;
    bool isLoop;
    float currentTimer = 0;
    bool isStarted = false;
    bool isPaused = false;
    int loopCount = 0;
    OrderedMap<std::string, TimerEvent> timerEvents;
    Action onFinishedCallback;
    Life life;
};
