#pragma once

#include <chrono>

#include "engine/core/Event.h"

/// A stopwatch for profiling by hand. Its runs add up.
class DiagnosticTimer final {
public:
    using Clock = std::chrono::steady_clock;

    Event<DiagnosticTimer&> OnFinish;

    explicit DiagnosticTimer(int id) : id(id) {}

    int ID() const { return id; }
    /// Of the finished runs.
    Clock::duration Elapsed() const { return elapsed; }

    void Start() {
        if (!startedAt) startedAt = Clock::now();
    }
    void Stop() {
        if (!startedAt) return;
        elapsed += Clock::now() - *std::exchange(startedAt, std::nullopt);
        OnFinish(*this);
    }

private:
    int id;
    std::optional<Clock::time_point> startedAt;
    Clock::duration elapsed{};
};
