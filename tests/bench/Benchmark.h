#pragma once

#include <optional>
#include <string_view>

#include "harness/Registered.h"
#include "harness/SimulatedGame.h"

/// One run of the game that prints figures. Each has a process to itself.
struct Benchmark {
    static constexpr WindowSize Window{640, 1136};

    std::string_view name;
    void (*run)();
};

/// In a real window, in real time.
inline SimulatedGame::Conditions Windowed() {
    return {.options = {.windowSize = Benchmark::Window}, .hasWindow = true};
}

/// What a figure is held against.
struct Budget {
    double limit;
    bool isCeiling = true;
};

/// Prints a figure, and marks it if it is over budget.
void Report(std::string_view what, double value, std::string_view unit, std::optional<Budget> budget = std::nullopt);
