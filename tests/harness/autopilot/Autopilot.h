#pragma once

#include "engine/core/Random.h"
#include "harness/autopilot/Forecast.h"
#include "harness/autopilot/RouteMap.h"

class SimulatedGame;

/// Plays the current stage from the menu to its result, with one finger. It looks at the scene, tries out many flings
/// in its head, and makes the one that gets furthest at the least risk. It takes no booster and no revive.
class Autopilot final {
public:
    /// What stands between a plan and the fling. Times are real seconds.
    struct Hand {
        /// As good as a finger can be.
        static Hand Steady() { return {}; }
        /// As slow as a person, with a late release and an aim that is off by up to `degrees`.
        static Hand Shaky(float degrees) {
            return {.aimError = degrees, .lateness = 0.35f, .reactionTime = 0.15f, .aimTime = 0.6f, .restTime = 0.25f};
        }

        float aimError = 0;
        float lateness = 0;      ///< At most, between choosing and letting go.
        float reactionTime = 0;  ///< At most, between wanting to touch and touching.
        float aimTime = 0.2f;    ///< From the touch to the choice.
        float restTime = 0;      ///< From letting go to the next touch, at least.
        bool onlyFlingsUp = false;
    };

    struct Outcome {
        bool isWon = false;
        double seconds = 0;  ///< From the throw.
        int flings = 0;
        float height = 0;  ///< Where it ended.
    };

    Autopilot(SimulatedGame& game, Hand hand);

    /// The menu must be up, or on its way, with no popup over it. Gives up, in flight, after two minutes.
    Outcome Play();

private:
    void Throw();
    void Coast();
    void Fling();
    /// The best of the velocities, allowing for the hand.
    Vector2 Choose(std::span<const Vector2> velocities, float gravityScale) const;
    /// Of the game's time, from the touch to the release.
    float AimDrift() const;
    void Release(Vector2 pull);

    SimulatedGame& game;
    Hand hand;
    Random random;
    std::optional<RouteMap> route;
};
