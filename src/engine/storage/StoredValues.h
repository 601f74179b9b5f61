#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The contents of a save or settings file: one flat JSON object of integers, floats and strings. Floats are always
/// written with a point or an exponent, which is how they are told from integers.
using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Nothing unless the whole text is such an object and every number fits in 32 bits. A text nested deeper than any
/// JSON that the game reads is refused before it is parsed.
std::optional<StoredValues> ParseStoredValues(std::string_view json);

/// Always parses back: infinities become the largest floats, NaN zero, and bytes that are not UTF-8 U+FFFD.
std::string FormatStoredValues(const StoredValues& values);
std::string FormatStoredValue(const StoredValue& value);
