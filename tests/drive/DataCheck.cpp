/*
 * Runs the registered checks one after another into a single list of problems, which errors from
 * the log join as well.
 */
#include "drive/DataCheck.h"

#include "harness/SimulatedGame.h"

bool CheckData() {
    DataProblems problems;
    const SimulatedGame game;
    Log::SetSink([&](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Error) problems.Add("{}", message);
    });
    for (const DataCheck& check : Registered<DataCheck>::All()) {
        // The list only grows, so what lies past this mark is the next check's: 2 before and 5
        // after make 3 found.
        const size_t before = problems.Messages().size();
        problems.Try([&] { check.run(problems); });
        const auto found = std::span(problems.Messages()).subspan(before);
        fmt::print("{}: {}\n", check.name, found.empty() ? "ok" : "FAILED");
        for (const std::string& message : found) fmt::print("{}\n", message);
    }
    return problems.Messages().empty();
}
