#pragma once

#include <atomic>

#include "engine/core/DateTime.h"
#include "harness/SimulatedZone.h"

/// The device's clock for as long as it exists: it moves only when told to, and its time zone is the one that it is
/// given, UTC unless told otherwise. A server of the tests may read it from its own thread.
class SimulatedClock final : public DeviceClock {
public:
    explicit SimulatedClock(DateTime startUtc, SimulatedZone initialZone = {})
        : ticks(startUtc.Ticks()), zone(std::move(initialZone)) {
        latest = ticks.load();
        Use(this);
    }
    SimulatedClock(const SimulatedClock&) = delete;
    ~SimulatedClock() override { Use(nullptr); }

    /// Backwards too.
    void Advance(double seconds) {
        ticks = UtcNow().AddSeconds(seconds).Ticks();
        latest = ticks.load();
    }
    /// The device travels, or its zone changes its clocks: its UTC goes on as it was.
    void SetZone(SimulatedZone newZone) { zone = std::move(newZone); }
    const SimulatedZone& Zone() const { return zone; }

    DateTime UtcNow() const override { return DateTime(ticks, DateTimeKind::Utc); }
    /// The UTC of the clock that moved last, for another thread: unlike a clock, it outlives the game.
    static DateTime LatestUtc() { return DateTime(latest, DateTimeKind::Utc); }
    TimeSpan UtcOffset(DateTime utc) const override { return zone.OffsetAt(utc); }

    /// The moment at which the device's clock shows this local time; in a fold of summer time, the first.
    static DateTime UtcOf(DateTime local, SimulatedZone zone) {
        const DateTime guess = local.WithKind(DateTimeKind::Utc) - zone.OffsetAt(local.WithKind(DateTimeKind::Utc));
        return local.WithKind(DateTimeKind::Utc) - zone.OffsetAt(guess);
    }

private:
    std::atomic<std::int64_t> ticks;
    static inline std::atomic<std::int64_t> latest;
    SimulatedZone zone;
};
