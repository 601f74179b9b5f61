#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "harness/SimulatedGame.h"

/// A player without a plan on a phone that cannot be trusted: taps, swipes, double presses, spells in the background,
/// a clock that jumps, a network that comes and goes, adverts and a store that fail. The game's seed decides it all.
///
/// Whatever it does, no error may escape a callback, no balance may turn negative, and a throw must stay within reach.
/// It throws when one of these is broken. Each action is a `monkey` line of the trace.
class Monkey final : public Object {
public:
    explicit Monkey(SimulatedGame& game);

    /// Plays for at least that many frames, and ends with a throw.
    void Play(int frames);

private:
    using Control = ScreenContents::Control;

    struct Action {
        int weight;
        void (Monkey::*act)();
    };

    void Act();
    void FindTheWayToAThrow();
    static void CheckWallet();

    void TapControl();
    void TapTwice();
    void TapTwoControls();
    void TapAnywhere();
    void SwipeAnywhere();
    void Climb();
    void Idle();
    void PressEscape();
    void LeaveForAWhile();
    void LeaveInMidTouch();
    void JumpClock();
    void SwitchNetwork();
    void SwitchPhone();

    void Touch(Vector2 position);
    void Pull();
    /// Of two that are reachable the one touched less often, which leads into every corner.
    std::optional<Control> ChooseControl();
    Vector2 AnyPoint();
    bool Chance(float probability) { return random.Next(0.0f, 1.0f) < probability; }

    SimulatedGame& game;
    Random random;  ///< Its own, so that the game draws the same numbers whoever plays it.
    std::map<std::string, int> touchCounts;
    int throws = 0;
};
