/*
 * Holds an identifier as 32 lower-case digits without dashes, so that comparison works on one form
 * and the dashes exist only in text.
 */
#include "frame/util/Guid.h"

#include <random>

#include "engine/core/Text.h"

namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";

}  // namespace

Guid Guid::New() {
    std::random_device entropy;
    Guid guid;
    for (char& digit : guid.digits) digit = HexDigits[entropy() % 16];
    // The version and variant marks of a random identifier.
    guid.digits[12] = '4';
    // Picks one of 8, 9, a and b.
    guid.digits[16] = HexDigits[8 + entropy() % 4];
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const std::string lowered = Lowered(text);
    Guid guid;
    guid.digits = Replaced(lowered, "-", "");
    if (guid.digits.size() != 32 || guid.digits.find_first_not_of(HexDigits) != std::string::npos) return std::nullopt;
    // The dashes were dropped wherever they stood, so this comparison refuses text that has them
    // in the wrong places.
    return lowered == guid.digits || lowered == guid.ToString() ? std::optional(guid) : std::nullopt;
}

std::string Guid::ToString() const {
    std::string text = digits;
    // Goes from back to front, since each insertion shifts all that follows it.
    for (const std::size_t position : {20, 16, 12, 8}) text.insert(position, 1, '-');
    return text;
}
