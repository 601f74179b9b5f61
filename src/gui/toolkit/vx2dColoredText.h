#pragma once

#include <string>
#include <string_view>

#include "gui/toolkit/ColorCommandSet.h"

/// A text split into plain characters and colour commands, which stay with their characters while it is edited.
///
/// Authors write either markup, `<color=rgb(255;128;0)>500</color>` (also `hex(FF;80;00)` and `flt(1;0.5;0)`), or caret
/// codes: `^CRRGGBBAA`, `^cRGBA`, `^G` and `^g` with a top and a bottom colour, `^0` to `^9` for a gradient row, and
/// `^^` for the caret itself.
class vx2dColoredText final {
public:
    static constexpr std::size_t NotFound = std::u32string::npos;

    /// `</color>` returns to `defaultColor`. Bytes that are not UTF-8 become the replacement character.
    explicit vx2dColoredText(std::string_view source, Color defaultColor = Color::White());

    std::size_t Length() const { return text.size(); }
    char32_t operator[](std::size_t index) const { return text[index]; }
    char32_t& operator[](std::size_t index) { return text[index]; }
    std::u32string_view Characters() const { return text; }
    std::string ToString() const;
    std::size_t IndexOf(char32_t character, std::size_t start = 0) const { return text.find(character, start); }

    void Insert(std::size_t index, std::u32string_view characters);
    void Remove(std::size_t start, std::size_t count);
    void Append(std::u32string_view characters) { text += characters; }
    void Replace(char32_t oldCharacter, char32_t newCharacter);
    /// 1234567 becomes 1.2M. The commands keep their indices.
    void ApplyShortNumber();
    void ApplyColorCommand(InlineStyler& styler, std::size_t index) const { commandSet.Apply(styler, index); }

    /// Rewrites markup as caret codes. Angle brackets vanish even where they form no tag.
    static std::string Colorize(std::string_view formattedString, Color defaultColor);
    /// The caret code of a tag such as "color=rgb(1;2;3)"; empty when it is malformed.
    static std::string ParceColor(std::string_view tag);
    static std::u32string RemoveColorCommands(std::u32string_view formattedString, ColorCommandSet& commandSet);

private:
    ColorCommandSet commandSet;
    std::u32string text;
};
