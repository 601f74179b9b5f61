#pragma once

/// Numbers as text and back, in the same form whatever the locale, and a few everyday operations on strings.

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"

/// At most `digits` significant digits: "1.5", "0.0002", "1.5E-05", "1E+20", "NaN", "-Infinity".
std::string GeneralText(double value, int digits);
/// Rounds the float's 7-digit decimal form half away from zero, so 1.005 gives "1.01" with two decimals.
/// Trailing zeros are dropped down to `minDecimals`: the pattern "0.##" is (0, 2), and "F0" is (0, 0).
std::string FixedText(float value, int minDecimals, int maxDecimals);
/// The same from a double's 15 digits.
std::string FixedText(double value, int minDecimals, int maxDecimals);

// The text of a value as it goes into stored keys, labels and analytics.
inline std::string ToText(float value) {
    return GeneralText(value, 7);
}
inline std::string ToText(double value) {
    return GeneralText(value, 15);
}
inline std::string ToText(std::same_as<bool> auto value) {
    return value ? "True" : "False";
}
template <std::integral Int>
requires(!std::same_as<Int, bool>) std::string ToText(Int value) {
    return std::to_string(value);
}
std::string ToText(DescribedEnum auto value) {
    return EnumName(value);
}
inline std::string ToText(std::string_view value) {
    return std::string(value);
}

/// The number that the whole text spells, if it fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);
/// Only changes ASCII letters.
std::string Lowered(std::string_view text);
