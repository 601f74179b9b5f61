#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The contents of a save or settings file: one flat JSON object of integers, floats and strings. Floats are always
/// written with a point or an exponent, which is how they are told from integers.
using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The longest text that any key of the save may hold: a JSON document kept whole.
inline constexpr std::size_t LongestStoredText = 64 * 1024;
/// Far longer than any key that the game declares, its family members' names included.
inline constexpr std::size_t LongestStoredKey = 256;

/// Nothing unless the whole text is such an object and every number fits in 32 bits. It is read in one pass that
/// stops at the first array, nested object or other kind of value, so that time and memory grow with what is kept.
std::optional<StoredValues> ParseStoredValues(std::string_view json);

/// Removes every text longer than `longest` and every key longer than `LongestStoredKey`, and gives their keys, cut to
/// that length.
std::vector<std::string> DropOverlong(StoredValues& values, std::size_t longest);

/// Always parses back: infinities become the largest floats, NaN zero, and bytes that are not UTF-8 U+FFFD.
std::string FormatStoredValues(const StoredValues& values);
std::string FormatStoredValue(const StoredValue& value);
