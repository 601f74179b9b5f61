#include <array>
#include <cstdlib>
#include <optional>

#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "frame/app/GameManager.h"
#include "frame/app/TimeChecker.h"
#include "frame/data/Stored.h"
#include "harness/MenuGameTest.h"
#include "harness/SimulatedZone.h"
#include "support/LoopbackServer.h"

// Every timed reward of the game (each date paid once: gifts, chests, quests, offline coins, a member's coins, hearts
// and offers) claimed as soon as it is due, while the device's clock takes each path of a table: a period forward and
// back, back and forth, up a staircase of periods and down again, far ahead, daylight saving time, time zones, and
// both ends of the calendar. Each path is played in four time zones far apart, one with summer time, while the time
// server answers, fails and stays silent in turn between claims. Each reward must be paid at most once a period of its
// own clock, never be locked out for longer than the periods that it has in fact paid ahead of the clock, and every
// path must end. CLOCK_CAMPAIGN=full takes every amplitude, staircase and number of round trips in place of a few;
// CLOCK_CAMPAIGN_CLOCK=machine plays the machine's own clock and zones, set through libfaketime, in place of a clock
// of the test's own, but for the paths at the calendar's ends, which it cannot show; tests/campaigns/clock runs it on
// both and reports the counts.

namespace {

constexpr double Day = 24 * 3600;

/// Whether the campaign plays the machine's own clock, which the game ships with, set through libfaketime
/// (CLOCK_CAMPAIGN_CLOCK=machine), rather than a clock of its own.
bool IsOnTheMachinesClock() {
    const char* clock = std::getenv("CLOCK_CAMPAIGN_CLOCK");
    return clock && std::string_view(clock) == "machine";
}

/// The device's clock in UTC, and the time zone that its local time is in; the device's for as long as it exists,
/// however a run ends, and then the clock before it again. On the machine's clock it sets the machine's time and TZ.
class TravellingClock final : public DeviceClock {
public:
    TravellingClock(DateTime start, SimulatedZone home)
        : utc(start.ToUniversalTime()), zone(home), before(&DeviceClock::Current()) {
        if (!isMachine) {
            Use(this);
            return;
        }
        if (const char* machineZone = std::getenv("TZ")) beforeZone = machineZone;
        Use(nullptr);
        MachineClock::Set(utc);
        MachineClock::SetZone(SimulatedClock::MachineRule(zone));
    }
    TravellingClock(const TravellingClock&) = delete;
    ~TravellingClock() override {
        Use(before);
        if (isMachine) MachineClock::SetZone(beforeZone);
    }

    DateTime UtcNow() const override { return utc; }
    TimeSpan UtcOffset(DateTime at) const override { return zone.OffsetAt(at); }

    DateTime Utc() const { return utc; }
    void SetUtc(DateTime moment) {
        utc = moment;
        if (isMachine) MachineClock::Set(utc);
    }
    void SetZone(SimulatedZone to) {
        zone = std::move(to);
        if (isMachine) MachineClock::SetZone(SimulatedClock::MachineRule(zone));
    }
    const SimulatedZone& Zone() const { return zone; }

private:
    const bool isMachine = IsOnTheMachinesClock();
    DateTime utc;
    SimulatedZone zone;
    const DeviceClock* before;
    std::string beforeZone = "UTC";
};

/// Far east, far west, off the hour, and one with summer time.
const std::vector<SimulatedZone>& Zones() {
    static const std::vector<SimulatedZone> zones = [] {
        std::vector<SimulatedZone> named;
        for (const char* name : {"UTC+14", "UTC-11", "UTC+5:45", "Europe/Berlin"})
            named.push_back(SimulatedZone::Named(name).value());
        return named;
    }();
    return zones;
}

/// What the time server does when the game asks it, which it does after each claim, as the game does at every start
/// and every return to the foreground.
enum class Server { Answers, Fails, IsSilent };
constexpr Server ServerStates[] = {Server::Answers, Server::Fails, Server::IsSilent};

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

/// Forward a period at a time, claiming at each, then back the same way or at once, so many times: each step forward
/// lands in a period that was paid on the way before.
Path Staircase(int steps, int times, bool isBackAtOnce) {
    Path path{
        fmt::format("{} times up {} periods and down {}", times, steps, isBackAtOnce ? "at once" : "step by step"),
        Midyear,
        {}};
    for (int trip = 0; trip < times; ++trip) {
        for (int step = 0; step < steps; ++step) path.moves.push_back(Set(1));
        for (int step = 0; step < (isBackAtOnce ? 1 : steps); ++step)
            path.moves.push_back(Set(isBackAtOnce ? -steps : -1));
    }
    path.moves.push_back(Set(1));
    return path;
}

bool IsFull() {
    return std::getenv("CLOCK_CAMPAIGN") && std::string(std::getenv("CLOCK_CAMPAIGN")) == "full";
}

std::vector<Path> Paths() {
    std::vector<Path> paths = {
        {"a period forward", Midyear, {Set(1), Wait(0.5)}},
        {"a period back", Midyear, {Set(-1), Wait(0.5)}},
        {"a period back and forward, again and again", Midyear, {Set(-1), Wait(0.2), Set(1), Set(-1), Set(1)}},
        {"a year ahead and back", Midyear, {SetDays(400), Wait(0.3), SetDays(-400)}},
        {"a year back and forward", Midyear, {SetDays(-400), Wait(0.3), SetDays(400)}},
        {"daylight saving time, both ways", Midyear, {Zone(1), Wait(0.3), Zone(0), Wait(0.3), Zone(1)}},
        {"the zone's own summer time, in and out",
         DateTime::Of({2026, 3, 28, 12}),
         {Wait(1), SetDays(1), Wait(1), SetDays(210), Wait(1), SetDays(1), Wait(1)}},
        {"across the time zones and back", Midyear, {Zone(14), Wait(0.2), Zone(-12), Wait(0.2), Zone(14), Zone(-12)}},
        {"the calendar's end",
         DateTime::Of({9999, 12, 31, 12}),
         {Set(1), Wait(0.5), Set(-0.25), SetDays(10'000 * 365.25)},
         true},
        {"back by a period, and three more", Midyear, {Set(-1), Wait(0.5), Set(-3), Set(1)}},
        {"forward a period three times, back three, forward again", Midyear, {Set(1), Set(1), Set(1), Set(-3), Set(1)}},
        {"up and down by two periods and by five", Midyear, {Set(2), Set(-2), Set(5), Set(-5), Set(2)}},
        {"far ahead and back, twice, ending ahead",
         Midyear,
         {SetDays(4000), Set(-1), SetDays(-4000), Set(1), SetDays(4000)}},
        {"the calendar's start", DateTime::Of({1, 1, 1, 0, 30}), {SetDays(-1), Wait(0.5), SetDays(1)}},
    };
    const bool isFull = IsFull();
    for (const double periods :
         isFull ? std::vector{0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 10.0, 100.0} : std::vector{0.5, 1.0, 3.0}) {
        for (const int times : isFull ? std::vector{1, 2, 3, 5} : std::vector{3}) {
            paths.push_back(RoundTrips(periods, times));
        }
    }
    for (const int steps : isFull ? std::vector{1, 2, 3, 5, 8} : std::vector{2, 4}) {
        for (const int times : isFull ? std::vector{1, 2, 3, 5} : std::vector{3}) {
            for (const bool isBackAtOnce : {false, true}) paths.push_back(Staircase(steps, times, isBackAtOnce));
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
    TimeSpan Period() const { return rule->PeriodOf(); }
};

std::vector<Reward> TimedRewards() {
    std::vector<Reward> rewards;
    for (const StoredKeys::Declaration* declaration : StoredKeys::All()) {
        // The game's own: the tests' keys begin with "test_".
        if (declaration->rule->IsPaidOnce() && !declaration->key.starts_with("test_"))
            rewards.push_back({declaration->key, declaration->rule});
    }
    return rewards;
}

struct Tally {
    int runs = 0;
    int claims = 0;
    int failures = 0;
};

/// One payment, in real time: the pauses that it paid, from one date up to another.
struct Claim {
    DateTime from;
    DateTime upTo;
    auto operator<=>(const Claim&) const = default;
};

/// How far ahead of the moment the claims made so far reach: each forbids a period from the last pause that it paid,
/// and a gap shorter than two periods could not hold a claim anyway. The moment itself if nothing is paid around it.
DateTime PaidUpTo(std::vector<Claim> claims, DateTime moment, TimeSpan period, TimeSpan pause) {
    std::ranges::sort(claims);
    DateTime reach = moment;
    for (const Claim& claim : claims) {
        const DateTime forbidden = claim.upTo + (period - pause);
        if (forbidden <= reach) continue;
        if (claim.from - reach >= period + period) break;
        reach = std::max(reach, forbidden);
    }
    return reach;
}

class ClockTest : public MenuGameTest {
protected:
    /// Plays the path with one reward that comes back after the pause, claiming whenever it can; fails if a period is
    /// paid twice or the reward is held back for long.
    void Play(const Reward& reward, TimeSpan pause, const Path& path, const SimulatedZone& zone, int firstState,
              Tally& tally) {
        const std::string key = "test_clock_probe_" + std::to_string(++probes);
        const Stored<DateTime> date{key, *reward.rule};
        TravellingClock device(path.start, zone);
        const TimeSpan period = reward.Period();
        const double step = std::max(pause.TotalSeconds() / 8, 1.0);
        std::vector<Claim> claims;  // On the game's device.
        // Each run begins where no answer has come yet, and the server goes on from there in turn: after each claim,
        // or once a period of claims where they come many times a period, and wherever the clock is moved, as the
        // game asks on every return to the foreground.
        int state = firstState;
        // Nor has any answer come before: the date that the last one confirmed, which a reward may be judged by, is
        // not one that an earlier run left far ahead.
        CustomPlayerPrefs::DeleteKey(TimeChecker::LastRealUtcDate.Key());
        Ask(Server::Fails);
        const auto askAgain = [&] { Ask(ServerStates[state++ % std::size(ServerStates)]); };
        const std::size_t claimsAnAsk =
            std::max<std::size_t>(1, ToInt<std::size_t>(period.TotalSeconds() / pause.TotalSeconds()));
        const auto askAfterClaim = [&] {
            if (claims.size() % claimsAnAsk == 0) askAgain();
        };
        askAgain();

        double sinceClaim = 0;  // Real seconds.
        // The wait that went furthest beyond what was paid ahead of the clock as it began, and that much.
        double longestWait = 0;
        double paidAhead = 0;
        double waitPaidAhead = 0;
        const auto endWait = [&] {
            if (sinceClaim - paidAhead > longestWait - waitPaidAhead) {
                longestWait = sinceClaim;
                waitPaidAhead = paidAhead;
            }
            sinceClaim = 0;
        };
        // After a claim, the claims ahead of the clock keep the reward waiting: those that lie within reach of the
        // claims to come, which will join them (PaidPeriods).
        const auto afterClaim = [&](DateTime own) {
            endWait();
            std::vector<Claim> ahead;
            std::ranges::copy_if(claims, std::back_inserter(ahead),
                                 [&](const Claim& claim) { return claim.from > own; });
            paidAhead = (PaidUpTo(ahead, own, period, pause) - own).TotalSeconds() + Lead(own, device);
            askAfterClaim();
        };
        const auto pass = [&](double seconds) {
            for (double passed = 0; passed < seconds; passed += step) {
                // By the clock that the reward's claims are dated by, which its rule judges it by; its claims are
                // kept on that clock too, which is the device's unless the reward has one of its own.
                const DateTime now = reward.rule->JudgedAt();
                const DateTime own = OwnTime(reward, device);
                const DateTime held = date;
                const bool isDue = reward.IsDue() ? now >= held : held == DateTime::MinValue() || now - held >= pause;
                if (isDue && reward.rule->IsPaidUpTo() && !(held == DateTime::MinValue())) {
                    // Every whole pause since the date, as a member's coins are paid.
                    const std::int64_t pauses = (now - held).ticks / pause.ticks;
                    const DateTime from = own + (held - now);
                    claims.push_back({from, from + TimeSpan{pauses * pause.ticks}});
                    date = held + TimeSpan{pauses * pause.ticks};
                    afterClaim(own);
                } else if (isDue) {
                    // In real time: a stored date moves with a change of time zone, as the clock does. A date up to
                    // which the reward is paid ends the pause that it paid.
                    claims.push_back(reward.rule->IsPaidUpTo() ? Claim{own + -pause, own} : Claim{own, own + pause});
                    date = reward.IsDue() ? now + pause : now;
                    afterClaim(own);
                }
                device.SetUtc(device.Utc().AddSeconds(step));
                sinceClaim += step;
            }
        };
        pass(step);
        for (const Shift& move : path.moves) {
            switch (move.kind) {
                case Shift::Wait: pass(move.amount * period.TotalSeconds()); break;
                case Shift::Set:
                case Shift::SetDays:
                    device.SetUtc(
                        device.Utc().AddSeconds(move.amount * (move.kind == Shift::Set ? period.TotalSeconds() : Day)));
                    askAgain();
                    pass(step);
                    break;
                case Shift::Zone:
                    device.SetZone(SimulatedZone::Fixed(TimeSpan::FromHours(move.amount)));
                    askAgain();
                    pass(step);
                    break;
            }
        }
        // From here on the reward may wait only for what was paid ahead of its clock, and a period more.
        const DateTime own = OwnTime(reward, device);
        paidAhead = (PaidUpTo(claims, own, period, pause) - own).TotalSeconds() + Lead(own, device);
        const double pathPaidAhead = paidAhead;
        sinceClaim = 0;
        longestWait = 0;
        waitPaidAhead = 0;
        pass(pathPaidAhead + 4 * period.TotalSeconds() + 4 * pause.TotalSeconds());
        endWait();

        const std::string what =
            fmt::format("{}, every {} s, {}, in {}", reward.name, pause.TotalSeconds(), path.name, zone.Name());
        std::ranges::sort(claims);
        // Each claim pays from where the claims before it paid up to, or later.
        std::optional<DateTime> twice;
        for (std::size_t each = 1; each < claims.size() && !twice; ++each) {
            if ((claims[each - 1].upTo - claims[each].from).TotalSeconds() > step) twice = claims[each].from;
            claims[each].upTo = std::max(claims[each].upTo, claims[each - 1].upTo);
        }
        const bool isPaidTwice = twice.has_value();
        EXPECT_FALSE(isPaidTwice) << what << ": paid twice at " << twice->Format(DateTime::GeneralPattern);
        const bool isLockedOut = !path.isAtTheEnd && (longestWait > waitPaidAhead + period.TotalSeconds() +
                                                                        pause.TotalSeconds() + 2 * step ||
                                                      claims.size() < 3);
        EXPECT_FALSE(isLockedOut) << what << ": locked out, waited " << longestWait << " s with " << waitPaidAhead
                                  << " s paid ahead, " << claims.size() << " claims";
        tally.failures += isPaidTwice || isLockedOut;
        ++tally.runs;
        tally.claims += static_cast<int>(claims.size());
    }

    /// The moment on the clock that the reward is judged by: the device's, or one of the reward's own while it lies
    /// ahead of the game's, such as the date that the time server last confirmed, which stands still until the
    /// game's clock has caught up with it.
    static DateTime OwnTime(const Reward& reward, const TravellingClock& device) {
        const DateTime judged = reward.rule->JudgedAt();
        return judged == StoredRule::Now() ? device.Utc() : judged;
    }
    /// How long the reward's own clock stands still ahead of the device's.
    static double Lead(DateTime own, const TravellingClock& device) {
        return std::max((own - device.Utc()).TotalSeconds(), 0.0);
    }

    /// The game asks the time server, which does as it is told: answers with the device's own UTC, so that the
    /// game's correction is nothing and no claim may move by it; answers with an error; or is never heard from before
    /// the next claim, so that the game goes on with what it had.
    void Ask(Server server) {
        const std::string body = fmt::format(R"("{}")", DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ"));
        timeServer.Answer("/v1/info/time", LoopbackServer::Reply{server == Server::Fails ? 500 : 200, body});
        GameManager::GetTimeChecker().CheckServerTime();
        ++asked[static_cast<int>(server)];
        if (server == Server::IsSilent) return Http::Shutdown();
        Http::WaitForTransfers();
        Http::DeliverAnswers();
    }

    LoopbackServer timeServer;
    std::array<int, std::size(ServerStates)> asked{};

    // Across the process: a key is declared once, however often the test runs.
    static inline int probes = 0;
};

TEST_F(ClockTest, EveryTimedRewardIsPaidAtMostOnceAPeriodAndNeverLockedOutWhateverTheClockDoes) {
    if (IsOnTheMachinesClock()) MachineClock::Require();
    EnterMenu();
    UserSettings::Set("time.serverAddress", timeServer.Address());
    const std::vector<Reward> rewards = TimedRewards();
    ASSERT_EQ(rewards.size(), 10u);
    const std::vector<Path> paths = Paths();
    Tally tally;
    for (const Reward& reward : rewards) {
        const TimeSpan period = reward.Period();
        ASSERT_GT(period.TotalSeconds(), 0) << reward.name << " has no period";
        for (const TimeSpan pause : {period, TimeSpan::FromSeconds(period.TotalSeconds() / 96)}) {
            for (const Path& path : paths) {
                // The machine's clock counts nanoseconds in 64 bits, which reach only from 1677 to 2262.
                if (IsOnTheMachinesClock() && (path.start.Split().year < 1700 || path.start.Split().year > 2200))
                    continue;
                // A slice plays each path in one zone, the next path in the next.
                for (std::size_t zone = 0; zone < (IsFull() ? Zones().size() : 1); ++zone) {
                    const std::size_t run = static_cast<std::size_t>(tally.runs);
                    Play(reward, pause, path, Zones()[IsFull() ? zone : run % Zones().size()], tally.runs, tally);
                }
            }
        }
    }
    fmt::print(
        "clock campaign on the {} clock: {} timed rewards, {} clock paths, {} zones, {} runs, {} claims, the time "
        "server asked {} times: {} answered, {} failed, {} silent; {} failures\n",
        IsOnTheMachinesClock() ? "machine's" : "simulated", rewards.size(), paths.size(), Zones().size(), tally.runs,
        tally.claims, asked[0] + asked[1] + asked[2], asked[0], asked[1], asked[2], tally.failures);
}

}  // namespace
