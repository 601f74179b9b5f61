#pragma once

#include <optional>

#include "gui/toolkit/Anchor.h"
#include "gui/toolkit/vx2dColoredText.h"
#include "gui/toolkit/vx2dFontData.h"

/// What happens to a text that is wider than allowed.
enum class LineBreakMode { ScaleDown, LineBreak, ThreeDots, DoNothing };
ENUM(LineBreakMode, ScaleDown, LineBreak, ThreeDots, DoNothing)

/// The settings of a label, and the text that results from them.
class vx2dTextMeshData final {
public:
    std::string text;  ///< A key of the text table, or the text itself.
    vx2dFontData font;
    float size = 32;  ///< Units to the em.
    Vector3 scale{1};
    float spacing = 0;        ///< Added to every advance.
    float lineSpacing = 0;    ///< Percent of the line height.
    float maxTextLength = 0;  ///< 0 is unlimited.
    float maxTextHeight = 0;
    LineBreakMode breakMode = LineBreakMode::ScaleDown;
    bool shouldScaleInCellSize = false;  ///< Grows, too, until it meets one of the two limits.
    bool disableNumberGrouping = false;
    bool useShortNumbers = false;
    Color color;
    Color color2;  ///< The foot of each glyph, with `useGradient`.
    Color colorS;  ///< What `</color>` returns to.
    bool useGradient = false;
    int textureGradient = 0;
    Anchor anchor = Anchor::MiddleCenter;
    bool kerning = false;
    int prewarmedCharactersCount = 0;

    /// Localised, with its numbers grouped, and fitted to the limits. Kept until DropFormattedText.
    const vx2dColoredText& FormattedText();
    void DropFormattedText() { formattedTextCache.reset(); }

    /// The scale with the shrinking or growing that the last formatting called for.
    Vector3 TotalScale() const { return scale * lineBreakScale; }
    float Spacing() const;
    float ActualLineHeight() const;
    float ActualLineSpaceHeight() const { return ActualLineHeight() * (lineSpacing / 100 + 1); }
    int VisibleCharactersCount();
    int RequiredCharactersCount() { return std::max(VisibleCharactersCount(), prewarmedCharactersCount); }

private:
    void ConvertString(vx2dColoredText& formatted);
    void Wrap(vx2dColoredText& formatted) const;
    void CutWithDots(vx2dColoredText& formatted) const;
    bool Fits(std::u32string_view characters) const;

    float lineBreakScale = 1;
    std::optional<vx2dColoredText> formattedTextCache;

    RECORD(vx2dTextMeshData, text, font, size, scale, spacing, lineSpacing, maxTextLength, maxTextHeight, breakMode,
           shouldScaleInCellSize, disableNumberGrouping, useShortNumbers, color, color2, colorS, useGradient,
           textureGradient, anchor, kerning, prewarmedCharactersCount)
};
