/*
 * Runs the registered benchmark that the first argument names, or prints the names if there is
 * none. Benchmarks hand their figures to Report, which marks a missed budget in the text only; the
 * exit status tells of failure when an exception arrives, as for an unknown name.
 */
#include <cstdlib>

#include "bench/Benchmark.h"

void Report(std::string_view what, double value, std::string_view unit, std::optional<Budget> budget) {
    std::string verdict;
    if (budget) {
        // The limit itself is still within the budget, as a ceiling or as a floor: 0 against at
        // most 0 is met.
        const bool isMet = budget->isCeiling ? value <= budget->limit : value >= budget->limit;
        verdict =
            fmt::format("at {} {}{}", budget->isCeiling ? "most" : "least", budget->limit, isMet ? "" : "  MISSED");
    }
    fmt::print("  {:68}{:8.2f} {:4} {}\n", what, value, unit, verdict);
}

/// Runs the benchmark that is named, or lists them all.
int main(int argc, char** argv) {
    const std::vector<Benchmark>& all = Registered<Benchmark>::All();
    if (argc < 2) {
        for (const Benchmark& benchmark : all) fmt::print("{}\n", benchmark.name);
        return EXIT_SUCCESS;
    }
    try {
        const auto chosen = std::ranges::find(all, argv[1], &Benchmark::name);
        if (chosen == all.end()) throw std::runtime_error("There is no such benchmark.");
        chosen->run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}{}\n", Trace::Tail(), error.what());
        return EXIT_FAILURE;
    }
}
