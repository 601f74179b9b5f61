/*
 * Splits marked-up text into plain characters and commands that are filed by character index. The
 * constructor has Colorize rewrite tags as caret codes, decodes the result to UTF-32, and lets
 * RemoveColorCommands take the codes out. Indices therefore count code points and not bytes. Later
 * edits must change the text and the command set together, as Insert and Remove do.
 */
#include "gui/toolkit/vx2dColoredText.h"

#include <array>
#include <span>

#include <fmt/format.h>
#include <utf8.h>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "frame/util/StringExtension.h"

namespace {

// The names are the format words that authors write in tags, so renaming one changes the markup;
// unk stands for all others.
enum class ColorType { unk, rgb, hex, flt };
ENUM(ColorType, unk, rgb, hex, flt)

using Channels = std::span<const std::string_view>;

std::u32string Decoded(std::string_view text) {
    // Invalid bytes are replaced first, because utf8to32 throws on them.
    return utf8::utf8to32(utf8::replace_invalid(text));
}

std::string ColorCode(const std::array<int, 3>& rgb) {
    // Clamping keeps each channel at two digits, which the fixed-length code relies on: 300;128;0
    // gives ^CFF8000FF.
    return fmt::format("^C{:02X}{:02X}{:02X}FF", Clamp(rgb[0], 0, 255), Clamp(rgb[1], 0, 255), Clamp(rgb[2], 0, 255));
}

// The type of `factor` decides how the values are parsed: whole numbers for rgb, fractions for
// flt. Callers must pass at least three values, and one that does not parse makes the whole code
// empty.
template <class Number>
std::string NumbersToCode(Channels values, Number factor) {
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        const auto value = ParseNumber<Number>(Trimmed(values[i]));
        if (!value) return {};
        rgb[i] = ToInt(*value * factor);
    }
    return ColorCode(rgb);
}

std::string rgb2fmtclr(Channels values) {
    return NumbersToCode(values, 1);
}

std::string flt2fmtclr(Channels values) {
    return NumbersToCode(values, 255.0f);
}

std::string hex2fmtclr(Channels values) {
    // The digits are not checked here; a character that is no hex digit shows up as ErrorColor in
    // TakeColors.
    return fmt::format("^C{}{}{}FF", values[0], values[1], values[2]);
}

std::optional<int> HexDigit(char32_t character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return std::nullopt;
}

/// From eight digits, or from four that each count twice.
std::optional<Color> HexColor(std::u32string_view digits) {
    std::array<float, 4> channels{};
    const std::size_t width = digits.size() / channels.size();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto high = HexDigit(digits[i * width]);
        // With four digits the width is 1, so high and low are the same digit: F gives 255 and 8
        // gives 136.
        const auto low = HexDigit(digits[i * width + width - 1]);
        if (!high || !low) return std::nullopt;
        channels[i] = static_cast<float>(*high * 16 + *low) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// Takes the digits of the colour code `form` off the front of `rest`.
SetColorCommand TakeColors(char32_t form, std::u32string_view& rest) {
    // Capital forms spend eight digits on a colour and small ones four; G and g carry two colours.
    const std::size_t perColor = form == 'C' || form == 'G' ? 8 : 4;
    const std::size_t total = form == 'G' || form == 'g' ? 2 * perColor : perColor;
    const std::u32string_view digits = rest.substr(0, total);
    // Digits are consumed even if they turn out to be bad or too few, so they do not appear in the
    // text.
    rest.remove_prefix(digits.size());
    if (digits.size() == total) {
        const auto top = HexColor(digits.substr(0, perColor));
        // For C and c the offset is 0, so the bottom colour equals the top one; for G it is 8.
        const auto bottom = HexColor(digits.substr(total - perColor));
        if (top && bottom) return {*top, *bottom};
    }
    return {SetColorCommand::ErrorColor, SetColorCommand::ErrorColor};
}

}  // namespace

// The initialiser of `text` also fills commandSet, which works because commandSet is declared
// first.
vx2dColoredText::vx2dColoredText(std::string_view source, Color defaultColor)
    : text(RemoveColorCommands(Decoded(Colorize(source, defaultColor)), commandSet)) {}

std::string vx2dColoredText::ToString() const {
    return utf8::utf32to8(text);
}

void vx2dColoredText::Insert(std::size_t index, std::u32string_view characters) {
    // An index past the end throws here, before the commands have moved, so both stay in step.
    text.insert(index, characters);
    commandSet.Splice(index, 0, characters.size());
}

void vx2dColoredText::Remove(std::size_t start, std::size_t count) {
    text.erase(start, count);
    commandSet.Splice(start, count, 0);
}

void vx2dColoredText::Replace(char32_t oldCharacter, char32_t newCharacter) {
    std::ranges::replace(text, oldCharacter, newCharacter);
}

void vx2dColoredText::ApplyShortNumber() {
    text = Decoded(StringExtension::GetShortNumberForm(ToString()));
}

std::string vx2dColoredText::Colorize(std::string_view formattedString, Color defaultColor) {
    // Text without brackets gets no default colour code, and its caret codes pass through as they
    // are.
    if (formattedString.find_first_of("<>") == std::string_view::npos) return std::string(formattedString);

    // Channels are rounded to hundredths first, so 0.996 counts as 1 and gives 255.
    const auto channel = [](float value) { return ToInt(std::round(value * 100) / 100 * 255); };
    const std::string defaultCode =
        ColorCode({channel(defaultColor.r), channel(defaultColor.g), channel(defaultColor.b)});

    std::string result = defaultCode;
    // With both brackets made alike, one split separates tags from text.
    const std::string bracketed = Replaced(formattedString, ">", "<");
    for (const std::string_view part : Split(bracketed, '<')) {
        if (part.starts_with("color=")) {
            result += ParceColor(part);
        } else {
            // Colours do not nest: a closing tag returns to the default and not to an outer
            // colour.
            result += part == "/color" ? defaultCode : part;
        }
    }
    return result;
}

std::string vx2dColoredText::ParceColor(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const std::size_t open = tag.find('(', equals);
    const std::size_t close = tag.find(')', open);
    // A missing '=' or '(' makes the later searches fail too, so this one check covers all three.
    if (close == std::string_view::npos) return {};

    const std::vector<std::string_view> values = Split(tag.substr(open + 1, close - open - 1), ';');
    if (values.size() < 3) return {};

    // In "color=rgb(1;2;3)" the '=' is at 5 and the '(' at 9, which leaves the three characters of
    // "rgb".
    const std::string_view format = tag.substr(equals + 1, open - equals - 1);
    switch (ParseEnum<ColorType>(format).value_or(ColorType::unk)) {
        case ColorType::rgb: return rgb2fmtclr(values);
        case ColorType::hex: return hex2fmtclr(values);
        case ColorType::flt: return flt2fmtclr(values);
        case ColorType::unk: break;
    }
    return {};
}

std::u32string vx2dColoredText::RemoveColorCommands(std::u32string_view formattedString, ColorCommandSet& commandSet) {
    std::u32string plain;
    std::u32string_view rest = formattedString;
    const auto take = [&rest] {
        const char32_t first = rest.front();
        rest.remove_prefix(1);
        return first;
    };

    while (!rest.empty()) {
        // A caret at the very end has no code after it and is dropped.
        if (const char32_t character = take(); character != '^') {
            plain += character;
        } else if (!rest.empty()) {
            const char32_t code = take();
            if (code >= '0' && code <= '9') {
                // The length so far is the index of the next plain character: in "a^3b" the
                // command belongs to index 1, the b.
                commandSet.Set(plain.size(), SetTexUCommand{static_cast<float>(code - '0')});
            } else if (code == 'C' || code == 'G' || code == 'c' || code == 'g') {
                commandSet.Set(plain.size(), TakeColors(code, rest));
            } else {
                // Only the caret is lost here, which turns "^^" into "^" and "^x" into "x".
                plain += code;
            }
        }
    }
    return plain;
}
