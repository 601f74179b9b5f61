/*
 * Registers the script commands that stand in for a finger and a keyboard. The finger's commands
 * turn their arguments into calls on the running SimulatedGame, while a key is set straight in the
 * engine's Input.
 */
#include "drive/Command.h"
#include "engine/input/Input.h"

namespace {

const Registered<Command> down({"down X Y", "Put the finger down (virtual pixels, origin bottom left)",
                                [](SimulatedGame& game, const Arguments& args) { game.Down(args.Point(0)); }});

const Registered<Command> move({"move X Y", "Move it",
                                [](SimulatedGame& game, const Arguments& args) { game.Move(args.Point(0)); }});

const Registered<Command> up({"up", "Lift it", [](SimulatedGame& game, const Arguments&) { game.Up(); }});

// A point takes up two arguments, so the start is read at 0 and 1, the end at 2 and 3, and the
// seconds at 4.
void Swipe(SimulatedGame& game, const Arguments& args) {
    game.Swipe(args.Point(0), args.Point(2), args.Number(4));
}
const Registered<Command> swipe({"swipe X1 Y1 X2 Y2 SECONDS", "Press, drag and lift", Swipe});

void Tap(SimulatedGame& game, const Arguments& args) {
    game.Tap(args.Text(0), args.Number(1, SimulatedGame::DefaultPatience));
}
const Registered<Command> tap({"tap \"NAME\" [SECONDS]", "Wait for the control with this name or label, and touch it",
                               Tap});

void PressKey(SimulatedGame& game, const Arguments& args) {
    const std::optional<Key> key = ParseEnum<Key>(args.Text(0));
    if (!key) throw std::runtime_error("there is no such key");
    // The frame between press and release lets the game see the key down even when SECONDS is left
    // out and the wait is 0.
    Input::SetKey(*key, true);
    game.Frame();
    game.Wait(args.Number(1, 0));
    Input::SetKey(*key, false);
}
const Registered<Command> key({"key NAME [SECONDS]", "Press or hold a key: A, Left, Escape, RightMouseButton...",
                               PressKey});

}  // namespace
