/*
 * Rewrites text for display and for names, returning new strings. Digit runs are shortened by
 * cutting, characters are removed by their encoded bytes, and only the case conversion decodes
 * whole code points.
 */
#include "frame/util/StringExtension.h"

#include <locale>

#include <utf8.h>

#include "engine/core/Text.h"

namespace StringExtension {
namespace {

constexpr std::string_view Digits = "0123456789";

std::string ShortenedRun(std::string_view digits) {
    if (digits.size() < 4) return std::string(digits);
    const bool isMillions = digits.size() >= 7;
    const std::size_t kept = digits.size() - (isMillions ? 6 : 3);

    std::string text(digits.substr(0, kept));
    // One decimal is kept beside one or two leading digits unless it is 0: "12345" gives "12.3k",
    // "1050" gives "1k" and "123456" gives "123k".
    if (kept <= 2 && digits[kept] != '0') text += {'.', digits[kept]};
    return text + (isMillions ? 'M' : 'k');
}

}  // namespace

std::string GetShortNumberForm(std::string_view text) {
    std::string shortened;
    // Each pass takes a stretch without digits and the run after it; either may be empty, and an
    // empty run adds nothing.
    while (!text.empty()) {
        const std::string_view prefix = text.substr(0, text.find_first_of(Digits));
        text.remove_prefix(prefix.size());
        const std::string_view run = text.substr(0, text.find_first_not_of(Digits));
        text.remove_prefix(run.size());
        shortened.append(prefix).append(ShortenedRun(run));
    }
    return shortened;
}

std::string RemoveChars(std::string_view text, char32_t character) {
    std::string encoded;
    utf8::append(character, std::back_inserter(encoded));
    return Replaced(text, encoded, "");
}

std::string RemoveCharsControl(std::string_view text) {
    std::string kept(text);
    // As unsigned values, the bytes of multi-byte characters are 128 or more, so they are kept.
    std::erase_if(kept, [](unsigned char byte) { return byte < ' ' && byte != '\n'; });
    return kept;
}

std::string PascalToSnakeCase(std::string_view text) {
    // Built once, on the first call; the constructor throws if the system lacks this locale.
    static const std::locale unicode("C.UTF-8");
    std::string snake;
    for (const char32_t character : utf8::utf8to32(std::string(text))) {
        const auto wide = static_cast<wchar_t>(character);
        if (std::isupper(wide, unicode) && !snake.empty()) snake += '_';
        utf8::append(static_cast<char32_t>(std::tolower(wide, unicode)), std::back_inserter(snake));
    }
    return snake;
}

}  // namespace StringExtension
