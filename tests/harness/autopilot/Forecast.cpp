/*
 * Simulates one flight against a course and prices it, so that flings can be compared by a single
 * number. Trial moves the flight and resolves its contacts, gathering a toll for bounces, muzzles
 * and close calls with deadly things. Forecast::Of runs a trial up to the horizon and, at each
 * step that leaves enough slack, adds the way still to go, to find the cheapest moment for the
 * next fling.
 */
#include "harness/autopilot/Forecast.h"

#include "harness/autopilot/RouteMap.h"

namespace {

using Surface = Course::Surface;

constexpr float Step = Course::Step;
constexpr float Horizon = Course::Steps * Step;
constexpr float Gravity = 9.81f;
constexpr float WallBounce = 0.55f;
constexpr float SnowBounce = 0.7f;
/// The camera follows the penguin's highest point, and lets it drop a little more than this.
constexpr float SafeDrop = 6;
/// A flight has to last this much longer than the fling that ends it.
constexpr float Slack = 0.14f;

// All costs are in units of way.
constexpr float CostOfDeath = 20000;
constexpr float CostPerSecond = 2.5f;
constexpr float CostOfBounce = 1;
constexpr float CostOfGraze = 14;
constexpr float WorthOfBrokenSnow = 8;
constexpr float SafeGap = 0.9f;
constexpr float CostAtMuzzlePerSecond = 45;

/// A flight, step by step.
class Trial final {
public:
    Trial(const Flight& start, const Course& initialCourse)
        : flight(start), course(initialCourse), peak(start.position.y) {}

    /// False once the penguin is dead.
    bool Advance() {
        // Counted first, because VelocityAt compares a step with the one before it and cannot take
        // step 0.
        ++step;
        if (!isStuck) flight.velocity.y -= Gravity * flight.gravityScale * Step;
        flight.position += flight.velocity * Step;
        peak = std::max(peak, flight.position.y);
        const auto survives = [&](const Course::Thing& thing) { return Meet(thing); };
        return flight.position.y > std::max(course.deathHeight + 0.5f, peak - SafeDrop) &&
               std::ranges::all_of(course.things, survives);
    }

    bool IsOver() const { return step == Course::Steps; }
    float Seconds() const { return float(step) * Step; }
    Vector2 Position() const { return flight.position; }
    // Only the closest call counts, squared: a gap of 0.4 where 0.9 is wanted costs 14 * 0.5 * 0.5
    // = 3.5.
    float Toll() const { return toll + CostOfGraze * worstGraze * worstGraze; }

private:
    bool Meet(const Course::Thing& thing) {
        if (&thing == brokenSnow) return true;
        const Course::Touch touch = thing.Nearest(flight.position, step);
        if (thing.surface == Surface::Muzzle) {
            if (touch.gap < SafeGap) toll += CostAtMuzzlePerSecond * Step;
            return true;
        }
        if (thing.surface == Surface::Deadly) {
            // What is close at the start is no fault of this flight's.
            const float wanted = SafeGap * Clamp01(Seconds() / 0.15f);
            worstGraze = std::max(worstGraze, wanted - touch.gap);
            return touch.gap > 0;
        }

        const float closing = glm::dot(flight.velocity - thing.VelocityAt(flight.position, step), touch.normal);
        // An overlap that is already parting is not bounced again. A stuck penguin leaves here
        // too, so only deadly things and muzzles still affect it.
        if (touch.gap >= 0 || closing >= 0 || isStuck) return true;
        flight.position -= touch.normal * touch.gap;
        toll += CostOfBounce;
        if (thing.surface == Surface::Slime) {
            // Slime does not catch again what has never left it.
            if (step <= 3 && flight.gravityScale > 1) return false;
            isStuck = true;
            flight.velocity = thing.VelocityAt(flight.position, step);
        } else if (thing.surface == Surface::Trampoline) {
            // The incoming speed plays no part, and leaving out the gravity scale resets it to 1.
            flight = {flight.position, Normalized(thing.trampolineTarget - flight.position) * thing.trampolinePower};
        } else if (thing.surface == Surface::Snow) {
            // Reverses the closing speed and keeps a share of it: meeting snow at 10 adds 17 along
            // the normal, which leaves 7 outward.
            flight.velocity -= (1 + SnowBounce) * closing * touch.normal;
            // Only the first snow broken, and only from below, earns the reward, which outweighs
            // the bounce by 7.
            if (!std::exchange(brokenSnow, &thing) && touch.normal.y < 0) toll -= WorthOfBrokenSnow;
        } else {
            flight.velocity -= (1 + WallBounce) * closing * touch.normal;
        }
        return true;
    }

    Flight flight;
    const Course& course;
    float peak;
    int step = 0;
    float toll = 0;
    float worstGraze = 0;
    bool isStuck = false;
    const Course::Thing* brokenSnow = nullptr;
};

}  // namespace

Forecast Forecast::Of(Flight flight, float earliest, const Course& course, const RouteMap& route) {
    constexpr auto SlackSteps = static_cast<std::size_t>(Slack / Step);
    Forecast best{CostOfDeath, 0};
    std::vector<Vector2> path;
    for (Trial trial(flight, course); !trial.IsOver();) {
        // A later death does not spoil a fling found before it. With none found, dying at 0.5 s
        // costs 19999.5, and the zero seconds make Coast touch at once.
        if (!trial.Advance()) {
            // Of certain deaths, the latest leaves the most to luck.
            return best.cost < CostOfDeath ? best : Forecast{CostOfDeath - trial.Seconds(), 0};
        }
        const float spent = trial.Toll() + CostPerSecond * trial.Seconds();
        // The finish needs no further fling, so no remaining way is added and the whole horizon is
        // given as the time.
        if (trial.Position().y >= course.finishHeight) return spent < best.cost ? Forecast{spent, Horizon} : best;

        path.push_back(trial.Position());
        const float seconds = trial.Seconds() - Slack;
        if (seconds < earliest || path.size() <= SlackSteps) continue;
        // The route is read where the fling would happen, 8 steps back (0.14 * 60, rounded down),
        // while the toll and the time include the slack flown after it.
        const float cost = spent + route.Remaining(path[path.size() - 1 - SlackSteps]);
        if (cost < best.cost) best = {cost, seconds};
    }
    return best;
}
