/*
 * Does the arithmetic behind displayed amounts, list positions and times. The integer RoundUp
 * builds on RoundDown and so shares its check of the step, while GetShortNumber scales a value by
 * thousands before it picks the suffix.
 */
#include "frame/util/stuff/Numbers.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace StuffUtility {
namespace {

std::string SuffixForThousands(int steps) {
    constexpr std::array Named = {"", "K", "M", "B", "T"};
    // Steps 0 to 4 use the table; step 5 gives "aa" and step 6 "bb".
    if (steps < std::ssize(Named)) return Named[steps];
    // No float takes more than twelve steps, so the alphabet cannot run out.
    return std::string(2, static_cast<char>('a' + steps - std::ssize(Named)));
}

}  // namespace

int RoundUp(int value, int step) {
    // Added in double, since the sum could overflow an int near the top of its range.
    return ToInt(static_cast<double>(RoundDown(value, step)) + step);
}

float RoundUp(float value, float step) {
    return value + step - std::fmod(value, step);
}

int RoundDown(int value, int step) {
    // An integer remainder by 0 is undefined, hence the throw; the float forms give NaN instead.
    if (step == 0) throw std::domain_error("Cannot round to a step of 0");
    return value - value % step;
}

float RoundDown(float value, float step) {
    return value - std::fmod(value, step);
}

std::string GetShortNumber(float value, std::string_view format, bool) {
    // An infinite value would never drop below 1000, and the loop would not end.
    if (!std::isfinite(value)) value = std::numeric_limits<float>::max();
    int steps = 0;
    for (; value >= 1000; ++steps) value *= 0.001f;

    const std::size_t point = format.find('.');
    // For "0.##" this is "##": no decimal is required and two are allowed, so 1234 becomes 1.234
    // and then "1.23K".
    const std::string_view decimals = point == format.npos ? "" : format.substr(point + 1);
    const auto required = static_cast<int>(std::ranges::count(decimals, '0'));
    return FixedText(value, required, static_cast<int>(decimals.size())) + SuffixForThousands(steps);
}

int GetCapacity(int value, int base) {
    // A base of 1 would never shrink the rest, and the loop would not end.
    if (base <= 1) throw std::domain_error("The base must be above 1");
    const auto divisor = static_cast<float>(base);
    int count = 0;
    // 1000 in base 10 passes 1000, 100 and 10, which gives 3. Values below the base give 0.
    for (auto rest = static_cast<float>(value); rest >= divisor; rest *= 1 / divisor) ++count;
    return count;
}

std::string GetTimeString(TimeSpan span, bool showMinutes) {
    if (!showMinutes) return fmt::format("{}s", span.Minutes() * 60 + span.Seconds());
    return span.Minutes() >= 1 ? fmt::format("{}m{}s", span.Minutes(), span.Seconds())
                               : fmt::format("{}s", span.Seconds());
}

std::optional<std::array<float, 2>> GetSolutions(float a, float b, float c) {
    const float root = std::sqrt(b * b - 4 * a * c);
    // The square root of a negative discriminant is NaN. A double root comes back twice; for x^2 -
    // 3x + 2 the result is {2, 1}.
    if (std::isnan(root)) return std::nullopt;
    return std::array{(root - b) / (2 * a), (-b - root) / (2 * a)};
}

int GetElementIndexByPosition(float currentPosition, float startPosition, float elementHeight, int elementCount) {
    // The upper limit is one past the last index, so check it before using it as one.
    return Clamp(CeilToInt((currentPosition - startPosition) / elementHeight), 0, elementCount);
}

void Random(bool& flag) {
    // The leading colons reach the engine's class, which this function's own name hides.
    flag = ::Random::Range(0, 2) == 1;
}

}  // namespace StuffUtility
