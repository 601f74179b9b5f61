#pragma once

#include <vector>

/// Draws from a run of consecutive numbers without repeating any of the last `stackSize` results.
class StackRandomizer final {
public:
    /// `count` must be at least 1. A stack too large to leave a candidate is made smaller.
    StackRandomizer(int startValue, int count, int stackSize);
    StackRandomizer(int count, int initialStackSize) : StackRandomizer(0, count, initialStackSize) {}

    int GetRandomIndex();

private:
    int stackSize;
    std::vector<int> objects;
    std::vector<int> stack;      ///< The latest results, oldest first.
    std::vector<int> copyArray;  ///< Scratch space for the candidates of one draw.
};
