/*
 * Turns the program's arguments into the fields of an Options, using CLI11. The constructor and
 * the Add methods only register options, each tied to the variable that it fills. Nothing is
 * written until Parse runs, so those variables must still be alive then. Bad values are thrown as
 * CLI11's own errors, which Parse catches and turns into an exit code.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/core/Text.h"
#include "engine/host/Application.h"

namespace {

WindowSize ParseGeometry(const std::string& text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 16384;
    std::vector<int> sides;
    // A side that is no number becomes 0, which is below Smallest, so the range check turns it
    // away too: "540x960" gives 540 and 960, "540xabc" gives 540 and 0.
    for (const std::string_view side : Split(text, 'x')) sides.push_back(ParseNumber<int>(side).value_or(0));
    // The count is tested first, so min and max only ever look at two sides.
    if (sides.size() != 2 || std::ranges::min(sides) < Smallest || std::ranges::max(sides) > Largest) {
        throw CLI::ValidationError("--geometry",
                                   fmt::format("expected a size like 540x960, each side {} to {}", Smallest, Largest));
    }
    return {sides[0], sides[1]};
}

}  // namespace

CommandLine::CommandLine(const std::string& description, Options& options)
    : parser(std::make_unique<CLI::App>(description)) {
    parser->set_version_flag("--version", fmt::format("{} {}", Application::Name(), Application::Version()));
    parser
        ->add_option_function<std::string>(
            "--user-dir",
            [&](const std::string& folder) {
                // An empty folder would quietly mean the usual one, which is the very folder the player wanted to
                // avoid.
                if (folder.empty()) throw CLI::ValidationError("--user-dir", "expected a folder, not an empty name");
                options.userFolder = folder;
            },
            "Where the save and the settings live (default: floefling under XDG_DATA_HOME)")
        ->type_name("DIR");
    parser
        ->add_option_function<std::string>(
            "--geometry", [&](const std::string& text) { options.windowSize = ParseGeometry(text); },
            "The size of the window (default: what fits the monitor)")
        ->type_name("WxH");
    AddFlag("--fullscreen", options.isFullscreen, "Fill the monitor");
    AddFlag("--offline", options.isOffline, "Play as on a phone without a network");
    AddFlag("--development", options.isDevelopment, "Log in detail, and open the debug overlay on a right click");
    AddValue("--sdk-test", "NAME", options.sdkTest, "Open the test screen of one of the phone's SDKs");
}

// Defined here, where CLI::App is complete: the header only declares it, and a unique_ptr cannot
// delete an incomplete type.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

void CommandLine::AddValue(const std::string& name, const std::string& placeholder, std::string& value,
                           const std::string& help) {
    parser->add_option(name, value, help)->type_name(placeholder);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive as ParseErrors too, with the code 0. In each case exit
        // prints the text, and a code other than 0 becomes 2.
        constexpr int UsageError = 2;
        return parser->exit(error) == 0 ? 0 : UsageError;
    }
}
