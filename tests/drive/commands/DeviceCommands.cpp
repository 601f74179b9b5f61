/*
 * Commands that act on the device around the game: its clock and zone, its network, and the game's
 * going to the background, closing and starting again. Most pass straight on to SimulatedGame,
 * while the network is switched for the whole process.
 */
#include "drive/Command.h"
#include "engine/net/Http.h"

namespace {

const Registered<Command> waiting({"wait SECONDS", "Run the game",
                                   [](SimulatedGame& game, const Arguments& args) { game.Wait(args.Number(0)); }});

// A negative number moves the clock back.
const Registered<Command> skip({"skip SECONDS", "Move the device's clock, forwards or back",
                                [](SimulatedGame& game, const Arguments& args) { game.Skip(args.Number(0)); }});

const Registered<Command> zone(
    {"zone NAME",
     "Move the device to another time zone (see --zone), or have its zone change its clocks: its UTC goes on",
     [](SimulatedGame& game, const Arguments& args) {
         // An unknown name fails the step before anything has changed.
         const std::optional<SimulatedZone> named = SimulatedZone::Named(args.Text(0));
         if (!named) throw std::runtime_error("expected UTC, UTC+5:45 or a zone named in --help");
         game.SetZone(*named);
     }});

const Registered<Command> minimise({"minimise", "Send the game to the background",
                                    [](SimulatedGame& game, const Arguments&) { game.Minimise(); }});

const Registered<Command> restore({"restore", "Bring it back",
                                   [](SimulatedGame& game, const Arguments&) { game.Restore(); }});

// The switch says online but the call takes offline, hence the negation: "on" becomes
// SetOffline(false).
const Registered<Command> online({"online on|off", "Switch the network",
                                  [](SimulatedGame&, const Arguments& args) { Http::SetOffline(!args.Switch(0)); }});

// Does not end the launch for ScriptRunner: steps after it still get the same game object, and
// RunLaunch calls Quit once more at the end.
const Registered<Command> quit({"quit", "Close the game", [](SimulatedGame& game, const Arguments&) { game.Quit(); }});

// The timing is what makes ScriptRunner split the script here; the steps that follow go to a new
// game.
const Registered<Command> relaunch({"relaunch", "Close the game and go on in a new one, with the same folder and clock",
                                    [](SimulatedGame& game, const Arguments&) { game.Quit(); },
                                    Command::Timing::EndsLaunch});

}  // namespace
