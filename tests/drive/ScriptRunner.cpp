/*
 * Cuts a script into launches at the steps that end one and plays each against a new game. Every
 * launch before the last runs in a forked child, which hands its clock and zone back through a
 * file in the scratch folder; RunLaunchInChild reads them into `conditions`, from which the next
 * launch starts. The first launch to fail ends the run.
 */
#include "drive/ScriptRunner.h"

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "drive/Command.h"

ScriptRunner::ScriptRunner(std::vector<Step> initialScript, SimulatedGame::Conditions initialConditions,
                           std::filesystem::path initialTraceFile)
    : script(std::move(initialScript)),
      conditions(std::move(initialConditions)),
      traceFile(std::move(initialTraceFile)) {
    // The launches of a run share this folder, so a later one finds what an earlier one stored. It
    // goes when the scratch folder does.
    if (this->conditions.options.userFolder.empty()) this->conditions.options.userFolder = scratch.Path() / "user";
}

bool ScriptRunner::Run() {
    std::ofstream file;
    if (traceFile == "-") {
        Trace::OnLine.Add([](const std::string& line) { fmt::print("{}\n", line); });
    } else if (!traceFile.empty()) {
        file.open(traceFile);
        if (!file) throw std::runtime_error("cannot write " + traceFile.string());
        // Flushed line by line: forked launches share the file, and a crash must not lose its end.
        Trace::OnLine.Add([&file](const std::string& line) { file << line << std::endl; });
    }

    auto first = script.begin();
    // A launch includes the step that ends it: of A, relaunch, B, a child plays A and relaunch,
    // and this process plays B.
    for (auto step = first; step != script.end(); ++step) {
        if (step->command->timing != Command::Timing::EndsLaunch) continue;
        if (!RunLaunchInChild({first, step + 1})) return false;
        first = step + 1;
    }
    return RunLaunch({first, script.end()});
}

bool ScriptRunner::RunLaunch(std::span<const Step> steps) {
    SimulatedGame game(conditions);
    const Step* current = nullptr;
    // Run twice: first over the whole script for the steps meant for every launch, wherever they
    // stand, then over this launch's own steps, without those. `current` remembers the step to
    // name if one throws.
    const auto play = [&](std::span<const Step> candidates, bool atEveryLaunch) {
        for (const Step& step : candidates) {
            if ((step.command->timing == Command::Timing::AtEveryLaunch) != atEveryLaunch) continue;
            current = &step;
            step.command->run(game, step.arguments);
        }
    };
    try {
        play(script, true);
        play(steps, false);
        game.Quit();
        conditions.zone = game.Zone();
    } catch (const std::exception& error) {
        fmt::print(stderr, "The trace ends:\n{}{}: {}: {}\n", Trace::Tail(), current ? current->place : "",
                   current ? current->source : "", error.what());
        return false;
    }
    conditions.now = DateTime::UtcNow();
    return true;
}

bool ScriptRunner::RunLaunchInChild(std::span<const Step> steps) {
    const std::filesystem::path clockFile = scratch.Path() / "clock";
    // Output still in the buffers would be copied into the child and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        bool isPassed = false;
        Guarded([&] { isPassed = RunLaunch(steps); });
        // On the machine's clock the zone is TZ, which a script may have changed.
        const char* machineZone = std::getenv("TZ");
        std::ofstream(clockFile) << conditions.now.Ticks() << ' ' << conditions.zone.Name() << '\n'
                                 << (machineZone ? machineZone : "");
        // Without unwinding: the scratch folder is the parent's to remove.
        std::exit(isPassed ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot start a new process");
    if (WIFSIGNALED(status)) {
        fmt::print(stderr, "{}: the launch that ends here died of signal {}\n", steps.back().place, WTERMSIG(status));
    }
    std::int64_t ticks = 0;
    std::string zone;
    std::string machineZone;
    std::ifstream clock(clockFile);
    clock >> ticks >> zone;
    // Skips the line break after the zone; otherwise getline would stop there and find no TZ.
    clock.ignore();
    std::getline(clock, machineZone);
    conditions.now = DateTime(ticks, DateTimeKind::Utc);
    conditions.zone = SimulatedZone::Named(zone).value_or(conditions.zone);
    if (conditions.clock == SimulatedClock::On::Machine && !machineZone.empty()) MachineClock::SetZone(machineZone);
    // The next launch gets another seed, one higher than this one's.
    ++conditions.seed;
    // The raw status is zero only after a normal exit with EXIT_SUCCESS, so a signal counts as a
    // failure too.
    return status == 0;
}
