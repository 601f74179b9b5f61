#pragma once

#include "engine/core/DateTime.h"

/// The device's clock for as long as it exists: it moves only when told to, and its time zone is UTC.
class SimulatedClock final : public DeviceClock {
public:
    explicit SimulatedClock(DateTime start) : now(start.WithKind(DateTimeKind::Utc)) { Use(this); }
    SimulatedClock(const SimulatedClock&) = delete;
    ~SimulatedClock() override { Use(nullptr); }

    /// Backwards too.
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

    DateTime UtcNow() const override { return now; }
    TimeSpan UtcOffset(DateTime) const override { return {}; }

private:
    DateTime now;
};
