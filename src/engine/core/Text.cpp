/*
 * Formats numbers and edits strings without consulting the locale. For FixedText, RoundDecimal
 * takes the digits from fmt's scientific form, cuts them one place past the wanted decimals and
 * does the carry itself. Split and Trimmed return views into their argument, so its characters
 * must outlive the result.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

// For 1.005f with (0, 2), the scientific form is 1.005000e+00, and digits are cut to 01005 with
// wholeCount 2. The last 5 rounds up and leaves 0101; the point goes in after two digits and the
// spare zero comes off, giving 1.01.
std::string RoundDecimal(double value, int precision, int minDecimals, int maxDecimals) {
    if (!std::isfinite(value)) return GeneralText(value, precision);
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));

    // Leading zeros give the carry room, and leave at least one digit before the point.
    std::string digits =
        std::string(std::max(-exponent, 0) + 1, '0') + scientific[0] + scientific.substr(2, precision - 1);
    const std::size_t wholeCount = std::max(exponent, 0) + 2;
    // Pads or cuts to one digit past the last decimal, the one that decides the rounding.
    digits.resize(wholeCount + maxDecimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) {
        auto digit = digits.rbegin();
        while (*digit == '9') *digit++ = '0';
        ++*digit;
    }

    const std::size_t firstDigit = digits.find_first_not_of('0');
    while (digits.size() > wholeCount + minDecimals && digits.back() == '0') digits.pop_back();
    if (digits.size() > wholeCount) digits.insert(wholeCount, ".");
    digits.erase(0, std::min(firstDigit, wholeCount - 1));
    // A value that rounds to zero loses its sign: -0.001 with (0, 2) gives 0.
    return value < 0 && firstDigit != std::string::npos ? "-" + digits : digits;
}

}  // namespace

std::string GeneralText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

std::string FixedText(float value, int minDecimals, int maxDecimals) {
    return RoundDecimal(value, 7, minDecimals, maxDecimals);
}

std::string FixedText(double value, int minDecimals, int maxDecimals) {
    return RoundDecimal(value, 15, minDecimals, maxDecimals);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // For text of blanks only, the prefix takes everything; the search below then gives npos, and
    // npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Lowered(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return result;
}
