/*
 * Reads the command line, then lists the commands, checks the data or plays one script under the
 * conditions that the options describe. The options are gathered as text and turned into values
 * inside the try block, so a bad one ends as a message on standard error and a failing exit code.
 * For the machine's clock the process plays itself again in a child under libfaketime and answers
 * with the child's exit code.
 */
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "drive/Command.h"
#include "drive/DataCheck.h"
#include "drive/ScriptRunner.h"
#include "engine/core/Text.h"
#include "engine/host/Memory.h"
#include "engine/storage/Door.h"
#include "engine/storage/PlayerStore.h"
#include "frame/data/Settlement.h"
#include "harness/MachineClock.h"
#include "support/TemporaryFolder.h"

namespace {

void PrintCommands() {
    std::vector<Command> commands = Registered<Command>::All();
    // Added by hand before the sort, which puts it in its place among the registered commands.
    commands.push_back({"include FILE", "Play another script here; the path starts at this script's folder"});
    std::ranges::sort(commands, {}, &Command::usage);
    // The usage is padded to 32 columns; a longer one is not cut but pushes its help to the right.
    for (const Command& command : commands) fmt::print("{:32}{}\n", command.usage, command.help);
}

// Unwraps a parsed option. An empty one throws the complaint, which main prints.
template <class T>
T Required(std::optional<T> value, const char* complaint) {
    if (!value) throw std::runtime_error(complaint);
    return *value;
}

/// Plays the same command line again under libfaketime, so that a script can set the machine's clock, and answers
/// as it did.
int UnderFaketime(char** argv) {
    const TemporaryFolder scratch;
    // Text still waiting in the stdio buffers would be copied by the fork and could come out
    // twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        MachineClock::Prepare(FAKETIME_LIBRARY, scratch.Path() / "clock");
        // The address sanitizer's library must come first, unless it is told that another may.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Options already set are kept in front: `detect_leaks=0` becomes
        // `detect_leaks=0:verify_asan_link_order=0`. This runs in the child, so the parent's
        // environment stays as it was.
        setenv("ASAN_OPTIONS", fmt::format("{}{}verify_asan_link_order=0", asan ? asan : "", asan ? ":" : "").c_str(),
               1);
        // Names the running binary whatever argv[0] says. execv returns only if it fails, so the
        // lines after it are the error path.
        execv("/proc/self/exe", argv);
        fmt::print(stderr, "cannot start again under libfaketime: {}\n", std::strerror(errno));
        // Ends the child without unwinding or exit handlers, so scratch is destroyed only by the
        // parent, after its wait.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot start a new process");
    // A child ended by a signal answers as a shell would report it: signal 11 gives 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
    Memory::EndCleanlyWhenItRunsOut([] { PlayerStore::Save(); });
    constexpr std::string_view DatePattern = "yyyy-MM-ddTHH:mm:ss";
    SimulatedGame::Conditions conditions;
    std::string script;
    std::string traceFile;
    // The seed and date start as the text of the values in Conditions, so the help shows the real
    // defaults, and an option left out is parsed like one that was given.
    std::string seed = ToText(conditions.seed);
    std::string now = conditions.now.Format(DatePattern);
    std::string zone = "UTC";
    std::string clock = "simulated";
    bool checksData = false;
    bool listsCommands = false;

    CommandLine commandLine("Plays Floe Fling from a script, in a fresh user folder unless given one.",
                            conditions.options);
    commandLine.AddValue("script", "FILE", script, "The script to play; - is standard input");
    commandLine.AddValue("--seed", "N", seed, "The random seed (default: " + seed + ")");
    commandLine.AddValue("--now", "DATE", now, "The device's local time at launch (default: " + now + ")");
    commandLine.AddValue("--zone", "ZONE", zone,
                         fmt::format("The device's time zone: UTC (the default), UTC+14, UTC-11, UTC+5:45 and the "
                                     "like, or one of {}",
                                     SimulatedZone::Known));
    commandLine.AddValue("--clock", "simulated|machine", clock,
                         "The device's clock: the driver's own (the default), or the machine's, which the game ships "
                         "with, in the zone that TZ names and set through libfaketime (Debian's faketime)");
    commandLine.AddValue("--trace", "FILE", traceFile, "Write the trace here; - is standard output");
    commandLine.AddFlag("--window", conditions.hasWindow, "Play in a real window, in real time");
    commandLine.AddFlag("--real-time", conditions.isRealTime, "Play in real time, also without a window");
    commandLine.AddFlag("--check-data", checksData, "Load all content and check every reference");
    commandLine.AddFlag("--commands", listsCommands, "List the commands that a script can use");
    // An exit code from Parse ends the program here; nullopt lets it go on.
    if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    try {
        if (listsCommands) {
            PrintCommands();
            return EXIT_SUCCESS;
        }
        if (checksData) return CheckData() ? EXIT_SUCCESS : EXIT_FAILURE;
        // The campaigns strike the game's file operations through these (see Door.h), and the steps of its
        // settlements (see Settlement.h).
        Door::StrikeFromEnvironment();
        SettlementStrikeFromEnvironment();
        if (script.empty()) throw std::runtime_error("Name a script to play, or try --help.");
        conditions.seed = Required(ParseNumber<std::uint64_t>(seed), "--seed: expected a whole number");
        conditions.zone =
            Required(SimulatedZone::Named(zone), "--zone: expected UTC, UTC+5:45 or a zone named in --help");
        const LocalDateTime local =
            Required(LocalDateTime::Parse(now, DatePattern), "--now: expected a date like 2026-01-01T12:00:00");
        if (clock == "machine") {
            // An option left out still reads "UTC", so any other text means that a zone was asked
            // for.
            if (zone != "UTC") throw std::runtime_error("--zone: on the machine's clock the zone is what TZ names");
            // While the variable is unset, this is the first process, which hands over to a child.
            // Once it is set the run goes on here, which keeps the child from starting yet
            // another.
            if (!std::getenv("FAKETIME_TIMESTAMP_FILE")) return UnderFaketime(argv);
            MachineClock::Require();
            conditions.clock = SimulatedClock::On::Machine;
            conditions.now = local.ToUniversalTime();
        } else if (clock == "simulated") {
            // --now is local while conditions.now is in UTC: 12:00 with --zone UTC+5:45 becomes
            // 06:15.
            conditions.now = SimulatedClock::UtcOf(local, conditions.zone);
        } else {
            throw std::runtime_error("--clock: expected simulated or machine");
        }
        return ScriptRunner(ReadScript(script), conditions, traceFile).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", Memory::Explain(error));
        return EXIT_FAILURE;
    }
}
