/*
 * Sets stored values and user settings from a script, and checks stored ones. A check that does
 * not hold throws, with the value found in the message.
 */
#include "drive/Command.h"
#include "engine/host/UserSettings.h"
#include "engine/storage/PlayerStore.h"

namespace {

const Registered<Command> store({"store KEY VALUE", "Set a stored value", [](SimulatedGame&, const Arguments& args) {
                                     PlayerStore::Set(args.Text(0), args.Value(1));
                                 }});

const Registered<Command> setting({"setting KEY VALUE", "Set one of the user's settings, until the game closes",
                                   [](SimulatedGame&, const Arguments& args) {
                                       UserSettings::Set(args.Text(0), args.Value(1));
                                   }});

// Two arguments ask for equality, three for an order. The word `absent` counts only when nothing
// is stored under the key; otherwise it is compared like another value.
bool Holds(const StoredValue* stored, const Arguments& args) {
    if (args.Count() == 2) return stored ? *stored == args.Value(1) : args.Text(1) == "absent";
    const StoredValue bound = args.Value(2);
    // A value of another kind has no place in the order, so it fails under either sign, as an
    // absent one does.
    if (!stored || stored->index() != bound.index()) return false;
    if (args.Text(1) == ">") return *stored > bound;
    if (args.Text(1) == "<") return *stored < bound;
    throw std::runtime_error("expected < or >");
}

void ExpectStored(SimulatedGame&, const Arguments& args) {
    const StoredValue* stored = PlayerStore::Find(args.Text(0));
    if (!Holds(stored, args)) throw std::runtime_error("it is " + (stored ? FormatStoredValue(*stored) : "absent"));
}
const Registered<Command> expectStored({"expect store KEY [<|>] VALUE", "Check a stored value, or that it is `absent`",
                                        ExpectStored});

}  // namespace
