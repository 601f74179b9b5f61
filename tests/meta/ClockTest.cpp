#include <cstdlib>

#include "frame/data/Stored.h"
#include "harness/MenuGameTest.h"

// Every timed reward of the game (each date whose rule keeps the furthest that it has reached: gifts, chests, quests,
// offline coins, a member's coins, hearts, offers and adverts) claimed as soon as it is due, while the device's clock
// takes each path of a table: a period forward and back, back and forth, far ahead, daylight saving time, time zones,
// and both ends of the calendar. Each reward must be paid at most once a period of its own clock, never be locked out
// for much longer than a period of real time, and every path must end. CLOCK_CAMPAIGN=full takes every amplitude and
// number of round trips in place of a few; tests/campaigns/clock runs it and reports the counts.

namespace {

constexpr double Day = 24 * 3600;

/// The device's clock in UTC, and the time zone that its local time is in.
class TravellingClock final : public DeviceClock {
public:
    explicit TravellingClock(DateTime start) : utc(start.WithKind(DateTimeKind::Utc)) {}

    DateTime UtcNow() const override { return utc; }
    TimeSpan UtcOffset(DateTime) const override { return offset; }

    DateTime utc;
    TimeSpan offset;
};

/// One step of a path: real time passing, the clock set, or the time zone changed (daylight saving time included).
struct Shift {
    enum Kind { Wait, Set, SetDays, Zone } kind;
    double amount;  ///< In periods of the reward for Wait and Set, in days for SetDays, in hours for Zone.
};

struct Path {
    std::string name;
    DateTime start;
    std::vector<Shift> moves;
    bool isAtTheEnd = false;  ///< The clock cannot go on past the calendar, so nothing can come due.
};

Shift Wait(double periods) {
    return {Shift::Wait, periods};
}
Shift Set(double periods) {
    return {Shift::Set, periods};
}
Shift SetDays(double days) {
    return {Shift::SetDays, days};
}
Shift Zone(double hours) {
    return {Shift::Zone, hours};
}

const DateTime Midyear = DateTime::Of({2026, 6, 1, 12});

/// Back and forth by this many periods, so many times, the clock left forward at the end.
Path RoundTrips(double periods, int times) {
    Path path{fmt::format("{} times forward and back by {} periods", times, periods), Midyear, {}};
    for (int trip = 0; trip < times; ++trip) {
        for (const Shift move : {Set(periods), Wait(0.1), Set(-periods), Wait(0.1)}) path.moves.push_back(move);
    }
    path.moves.push_back(Set(periods));
    return path;
}

std::vector<Path> Paths() {
    std::vector<Path> paths = {
        {"a period forward", Midyear, {Set(1), Wait(0.5)}},
        {"a period back", Midyear, {Set(-1), Wait(0.5)}},
        {"a period back and forward, again and again", Midyear, {Set(-1), Wait(0.2), Set(1), Set(-1), Set(1)}},
        {"a year ahead and back", Midyear, {SetDays(400), Wait(0.3), SetDays(-400)}},
        {"a year back and forward", Midyear, {SetDays(-400), Wait(0.3), SetDays(400)}},
        {"daylight saving time, both ways", Midyear, {Zone(1), Wait(0.3), Zone(0), Wait(0.3), Zone(1)}},
        {"across the time zones and back", Midyear, {Zone(14), Wait(0.2), Zone(-12), Wait(0.2), Zone(14), Zone(-12)}},
        {"the calendar's end",
         DateTime::Of({9999, 12, 31, 12}),
         {Set(1), Wait(0.5), Set(-0.25), SetDays(10'000 * 365.25)},
         true},
        {"back by a period, and three more", Midyear, {Set(-1), Wait(0.5), Set(-3), Set(1)}},
        {"the calendar's start", DateTime::Of({1, 1, 1, 0, 30}), {SetDays(-1), Wait(0.5), SetDays(1)}},
    };
    const bool isFull = std::getenv("CLOCK_CAMPAIGN") && std::string(std::getenv("CLOCK_CAMPAIGN")) == "full";
    for (const double periods :
         isFull ? std::vector{0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 10.0, 100.0} : std::vector{0.5, 1.0, 3.0}) {
        for (const int times : isFull ? std::vector{1, 2, 3, 5} : std::vector{3}) {
            paths.push_back(RoundTrips(periods, times));
        }
    }
    return paths;
}

/// A reward's date under a key of the test's own, held to the reward's rule: the moment of its last claim, or of its
/// next one.
struct Reward {
    std::string name;
    std::shared_ptr<const StoredRule> rule;

    bool IsDue() const { return rule->GetKind() == StoredRule::Kind::DueTime; }
    TimeSpan Period() const { return rule->Latest() - StoredRule::Now(); }
};

std::vector<Reward> TimedRewards() {
    std::vector<Reward> rewards;
    for (const StoredKeys::Declaration& declaration : StoredKeys::All()) {
        if (declaration.rule->KeepsFurthest()) rewards.push_back({declaration.key, declaration.rule});
    }
    return rewards;
}

struct Tally {
    int runs = 0;
    int claims = 0;
};

class ClockTest : public MenuGameTest {
protected:
    /// Plays the path with one reward that comes back after the pause, claiming whenever it can; fails if a period is
    /// paid twice or the reward is held back for long.
    void Play(const Reward& reward, TimeSpan pause, const Path& path, Tally& tally) {
        const std::string key = "clock_probe_" + std::to_string(++probes);
        const Stored<DateTime> date{key, *reward.rule};
        TravellingClock device(path.start);
        DeviceClock::Use(&device);
        const TimeSpan period = reward.Period();
        const double step = std::max(pause.TotalSeconds() / 8, 1.0);

        std::vector<DateTime> claims;  // On the game's device.
        double sinceClaim = 0;         // Real seconds.
        double longestWait = 0;
        const auto pass = [&](double seconds) {
            for (double passed = 0; passed < seconds; passed += step) {
                const DateTime now = StoredRule::Now();
                const DateTime held = date;
                const bool isDue = reward.IsDue() ? now >= held : held == DateTime::MinValue() || now - held >= pause;
                if (isDue) {
                    // In real time: a stored date moves with a change of time zone, as the clock does.
                    claims.push_back(device.utc);
                    date = reward.IsDue() ? now + pause : now;
                    longestWait = std::max(longestWait, sinceClaim);
                    sinceClaim = 0;
                }
                device.utc = device.utc.AddSeconds(step);
                sinceClaim += step;
            }
        };
        pass(step);
        for (const Shift& move : path.moves) {
            switch (move.kind) {
                case Shift::Wait: pass(move.amount * period.TotalSeconds()); break;
                case Shift::Set:
                case Shift::SetDays:
                    device.utc =
                        device.utc.AddSeconds(move.amount * (move.kind == Shift::Set ? period.TotalSeconds() : Day));
                    pass(step);
                    break;
                case Shift::Zone:
                    device.offset = TimeSpan::FromHours(move.amount);
                    pass(step);
                    break;
            }
        }
        sinceClaim = 0;
        longestWait = 0;
        pass(4 * period.TotalSeconds() + 4 * pause.TotalSeconds());
        DeviceClock::Use(nullptr);

        const std::string what = fmt::format("{}, every {} s, {}", reward.name, pause.TotalSeconds(), path.name);
        std::ranges::sort(claims);
        const auto twice = std::ranges::adjacent_find(claims, [&](DateTime first, DateTime second) {
            return (second - first).TotalSeconds() < pause.TotalSeconds() - step;
        });
        EXPECT_EQ(twice, claims.end()) << what << ": paid twice at " << twice->Format(DateTime::GeneralPattern);
        if (!path.isAtTheEnd) {
            EXPECT_LE(longestWait, 2 * period.TotalSeconds() + pause.TotalSeconds() + 2 * step)
                << what << ": locked out";
            EXPECT_GE(claims.size(), 3u) << what;
        }
        ++tally.runs;
        tally.claims += static_cast<int>(claims.size());
    }

    int probes = 0;
};

TEST_F(ClockTest, EveryTimedRewardIsPaidAtMostOnceAPeriodAndNeverLockedOutWhateverTheClockDoes) {
    EnterMenu();
    const std::vector<Reward> rewards = TimedRewards();
    ASSERT_GE(rewards.size(), 10u);
    const std::vector<Path> paths = Paths();
    Tally tally;
    for (const Reward& reward : rewards) {
        const TimeSpan period = reward.Period();
        ASSERT_GT(period.TotalSeconds(), 0) << reward.name << " has no period";
        for (const TimeSpan pause : {period, TimeSpan::FromSeconds(period.TotalSeconds() / 96)}) {
            for (const Path& path : paths) {
                Play(reward, pause, path, tally);
            }
        }
    }
    fmt::print("clock campaign: {} timed rewards, {} clock paths, {} runs, {} claims\n", rewards.size(), paths.size(),
               tally.runs, tally.claims);
}

}  // namespace
