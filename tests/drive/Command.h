#pragma once

#include <string_view>

#include "drive/Script.h"
#include "harness/Registered.h"
#include "harness/SimulatedGame.h"

/// A word of the script language. Any file under commands/ adds one by defining a constant:
///
///     const Registered<Command> wait({"wait SECONDS", "Run the game", [](SimulatedGame& game, const Arguments& args) {
///         game.Wait(args.Number(0));
///     }});
struct Command {
    enum class Timing {
        InOrder,
        AtEveryLaunch,  ///< Before anything else, wherever it stands in the script.
        EndsLaunch,     ///< What follows runs in a new process.
    };

    /// The name in lower case, one word or more, then the arguments in capitals; [OPTIONAL] ones last.
    std::string_view usage;
    std::string_view help;
    /// Throws to fail the script.
    void (*run)(SimulatedGame&, const Arguments&);
    Timing timing = Timing::InOrder;
};
