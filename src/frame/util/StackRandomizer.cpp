/*
 * Each draw copies the full run, strikes out the remembered results, picks from what is left and
 * then remembers the pick.
 */
#include "frame/util/StackRandomizer.h"

#include <numeric>

#include "frame/util/ArrayExtention.h"

StackRandomizer::StackRandomizer(int startValue, int count, int initialStackSize)
    : stackSize(std::min(initialStackSize, count - 1)), objects(count) {
    std::iota(objects.begin(), objects.end(), startValue);
}

int StackRandomizer::GetRandomIndex() {
    copyArray = objects;
    for (const int recent : stack) std::erase(copyArray, recent);

    const int result = ArrayExtention::RandomObject(copyArray);
    stack.push_back(result);
    // Dropping the oldest keeps at most count - 1 numbers barred: with 3 numbers and a limit of 2,
    // one candidate remains.
    if (std::ssize(stack) > stackSize) stack.erase(stack.begin());
    return result;
}
