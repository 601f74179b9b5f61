/*
 * Lets the autopilot play a stage and traces the result with its time, flings and height, so that
 * later steps of a script can look for that line.
 */
#include "drive/Command.h"
#include "harness/Trace.h"
#include "harness/autopilot/Autopilot.h"

namespace {

void Play(SimulatedGame& game, const Arguments& args) {
    // Without the argument, or with zero or less, the hand is steady; `autopilot 3` plays with
    // Shaky(3).
    const auto error = static_cast<float>(args.Number(0, 0));
    const Autopilot::Outcome outcome =
        Autopilot(game, error > 0 ? Autopilot::Hand::Shaky(error) : Autopilot::Hand::Steady()).Play();
    Trace::Write("autopilot {} after {:.1f} s and {} flings at height {:.0f}", outcome.isWon ? "won" : "lost",
                 outcome.seconds, outcome.flings, outcome.height);
}

const Registered<Command> autopilot({"autopilot [ERROR_DEGREES]",
                                     "Play the stage from the menu to its result; with an error, at a person's pace",
                                     Play});

}  // namespace
