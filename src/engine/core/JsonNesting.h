#pragma once

#include <string_view>

/// A cheap look at a JSON text before it is parsed: the parsers take memory for every level of nesting, so a file of
/// nothing but brackets would cost gigabytes before it was found to be no document.
namespace JsonNesting {

/// As deep as any JSON that the game reads may be nested, and as its own reader allows.
inline constexpr int Limit = 512;

/// Whether no array or object in the text lies deeper than the limit. Brackets inside strings do not count, and the
/// text need not be valid JSON.
bool IsWithinLimit(std::string_view text);

/// The text, or an empty one, which no parser takes for a document, when it is nested too deeply.
inline std::string_view WithinLimit(std::string_view text) {
    return IsWithinLimit(text) ? text : std::string_view();
}

}  // namespace JsonNesting
