/*
 * Hands a switch's key and value to PhoneSwitches, both as the plain text given.
 */
#include "drive/Command.h"
#include "phone/PhoneSwitches.h"

namespace {

void SetSwitch(SimulatedGame&, const Arguments& args) {
    PhoneSwitches::Set(args.Text(0), args.Text(1));
}
const Registered<Command> phone({"phone KEY VALUE", "Set a switch of the stand-in phone (docs/phone.md)", SetSwitch});

}  // namespace
