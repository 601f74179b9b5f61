#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "drive/Script.h"
#include "harness/SimulatedGame.h"
#include "support/TemporaryFolder.h"

/// Plays a script. The game keeps its managers in statics, so each launch but the last gets a forked process; the last
/// runs in this one, where a debugger finds it.
class ScriptRunner final {
public:
    /// `traceFile` may be empty for none, or "-" for standard output.
    ScriptRunner(std::vector<Step> script, SimulatedGame::Conditions conditions, std::filesystem::path traceFile);

    /// False if a step failed, which has then been explained on standard error.
    bool Run();

private:
    bool RunLaunch(std::span<const Step> steps);
    bool RunLaunchInChild(std::span<const Step> steps);

    const std::vector<Step> script;
    SimulatedGame::Conditions conditions;  ///< Of the next launch.
    const std::filesystem::path traceFile;
    TemporaryFolder scratch;
};
