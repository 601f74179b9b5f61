#pragma once

/// The part of StuffUtility that rounds, counts and writes numbers.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace StuffUtility {

/// The next multiple of `step` above the value: 50 in steps of 10 gives 60. Rewards and prices are tuned to that.
/// The integer forms throw for a step of 0.
int RoundUp(int value, int step);
float RoundUp(float value, float step);
int RoundDown(int value, int step);
float RoundDown(float value, float step);

/// An amount as the player sees it: "999", "1.23K", "12.35M", and after "B" and "T", "aa" to "zz". In the pattern a "0"
/// after the point is a decimal that is always written, and a "#" one that is written unless it is a trailing zero.
std::string GetShortNumber(float value, std::string_view format = "0.##", bool isShortForm = true);
/// How often the value can be divided by `base`, which must be above 1, while it is at least that large.
int GetCapacity(int value, int base);
/// "2m5s" or "125s". Hours are left out.
std::string GetTimeString(TimeSpan span, bool showMinutes);
inline void Clear(std::string& builder) {
    builder.clear();
}

/// The real roots of ax^2 + bx + c = 0, first the one that adds the discriminant's root.
std::optional<std::array<float, 2>> GetSolutions(float a, float b, float c);

/// How many elements a list has scrolled past, rounded up: from 0 to `elementCount`, both included.
int GetElementIndexByPosition(float currentPosition, float startPosition, float elementHeight, int elementCount);
bool IsIndexExist(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}
/// Flips a coin.
void Random(bool& flag);

}  // namespace StuffUtility
