#pragma once

#include <string>
#include <string_view>

/// Operations on UTF-8 text.
namespace StringExtension {

/// Shortens every run of four or more digits in the text, by cutting and never by rounding: "Score 1999" becomes
/// "Score 1.9k", and "123456789" "123M". A decimal point ends a run like any other character.
std::string GetShortNumberForm(std::string_view text);

std::string RemoveChars(std::string_view text, char32_t character);
inline std::string RemoveCharsNewline(std::string_view text) {
    return RemoveChars(text, '\n');
}
/// Only spaces: tabs stay.
inline std::string RemoveCharsWhiteSpace(std::string_view text) {
    return RemoveChars(text, ' ');
}
/// Everything below the space, except line feeds.
std::string RemoveCharsControl(std::string_view text);

/// Every capital starts a word: "ABCWord" gives "a_b_c_word".
std::string PascalToSnakeCase(std::string_view text);

}  // namespace StringExtension
