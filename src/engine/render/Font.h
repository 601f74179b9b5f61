#pragma once

#include <unordered_map>

#include "engine/render/Material.h"

struct Glyph {
    float advance = 0;
    Rect area;  ///< From the pen on the baseline, y up. Empty for a blank.
    Rect uv;
};

/// A baked typeface, sharp at any size. All lengths are in ems: multiply them by the size of the text.
/// In data, a `std::shared_ptr<const Font>` is the font's name.
class Font final {
public:
    static constexpr std::string_view Folder = "fonts";
    /// Chunky, with an outline that stays dark whatever the colour.
    static constexpr std::string_view Title = "title";
    static constexpr std::string_view Body = "body";

    static std::shared_ptr<Font> Open(const std::string& path);
    /// Throws when there is none. It lasts for the whole run.
    static const Font& Named(std::string_view name);

    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    float LineHeight() const { return lineHeight; }
    /// From the top of a line down to its baseline; capitals then sit in the middle of the line.
    float Ascent() const { return (lineHeight + capHeight) / 2; }

    bool HasGlyph(char32_t character) const { return glyphs.contains(character); }
    /// A question mark for a character that the font lacks.
    const Glyph& GetGlyph(char32_t character) const;
    /// To add to the advance of `first`.
    float Kerning(char32_t first, char32_t second) const;

    /// Of one line, kerned.
    float Width(std::u32string_view line) const;
    /// Breaks UTF-8 text at line feeds and, to keep within `maxWidth`, at spaces, or inside a word that is too long.
    std::vector<std::u32string> Wrap(std::string_view text, float maxWidth) const;

private:
    static std::uint64_t PairKey(char32_t first, char32_t second) { return std::uint64_t{first} << 32 | second; }

    std::shared_ptr<Material> material;
    float lineHeight = 1;
    float capHeight = 1;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kerning;
};
