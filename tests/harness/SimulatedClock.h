#pragma once

#include <atomic>

#include "engine/core/DateTime.h"
#include "harness/MachineClock.h"
#include "harness/SimulatedZone.h"

/// The device's clock for as long as it exists: it moves only when told to, and its time zone is the one that it is
/// given, UTC unless told otherwise. A server of the tests may read it from its own thread.
///
/// On the machine's clock it stands in for nothing: it sets the machine's own clock (MachineClock) wherever it moves,
/// and the game reads the time and the zone (TZ) through the clock that it ships with.
class SimulatedClock final : public DeviceClock {
public:
    enum class On { Simulation, Machine };

    explicit SimulatedClock(DateTime startUtc, SimulatedZone initialZone = {}, On runsOn = On::Simulation)
        : ticks(startUtc.Ticks()), zone(std::move(initialZone)), on(runsOn) {
        latest = ticks.load();
        if (on == On::Simulation) {
            Use(this);
        } else {
            MachineClock::Require();
            MachineClock::Set(startUtc);
        }
    }
    SimulatedClock(const SimulatedClock&) = delete;
    ~SimulatedClock() override {
        if (on == On::Simulation) Use(nullptr);
    }

    /// Backwards too.
    void Advance(double seconds) {
        ticks = DateTime(ticks, DateTimeKind::Utc).AddSeconds(seconds).Ticks();
        latest = ticks.load();
        if (on == On::Machine) MachineClock::Set(DateTime(ticks, DateTimeKind::Utc));
    }
    /// The device travels, or its zone changes its clocks: its UTC goes on as it was.
    void SetZone(SimulatedZone newZone) {
        zone = std::move(newZone);
        if (on == On::Machine) MachineClock::SetZone(MachineRule(zone));
    }
    /// On the machine's clock, the last zone that it was given: the zone itself is what TZ says.
    const SimulatedZone& Zone() const { return zone; }
    /// What TZ is set to for this zone: a zone of the system's zone data by its name, and a fixed offset as such.
    static std::string MachineRule(const SimulatedZone& zone) {
        if (zone.Name().find('/') != std::string::npos) return zone.Name();
        return MachineClock::FixedZone(zone.OffsetAt(DateTime::UnixEpoch()));
    }

    DateTime UtcNow() const override { return DateTime(ticks, DateTimeKind::Utc); }
    /// The UTC of the clock that moved last, for another thread: unlike a clock, it outlives the game.
    static DateTime LatestUtc() { return DateTime(latest, DateTimeKind::Utc); }
    TimeSpan UtcOffset(DateTime utc) const override { return zone.OffsetAt(utc); }

    /// The moment at which a device's clock in that zone shows this local time, by the game's own rule for the hour
    /// that comes twice and the one that is skipped (see LocalDateTime).
    static DateTime UtcOf(LocalDateTime local, const SimulatedZone& zone) {
        const ZoneAlone inZone(zone);
        return local.ToUniversalTime();
    }

private:
    /// A zone's offsets in place of the device's clock for a moment, and the clock before it again afterwards.
    class ZoneAlone final : public DeviceClock {
    public:
        explicit ZoneAlone(const SimulatedZone& inZone) : zone(inZone), before(&Current()) { Use(this); }
        ZoneAlone(const ZoneAlone&) = delete;
        ~ZoneAlone() override { Use(before); }
        TimeSpan UtcOffset(DateTime utc) const override { return zone.OffsetAt(utc); }

    private:
        const SimulatedZone& zone;
        const DeviceClock* before;
    };

    std::atomic<std::int64_t> ticks;
    static inline std::atomic<std::int64_t> latest;
    SimulatedZone zone;
    On on;
};
