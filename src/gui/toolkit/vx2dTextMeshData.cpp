/*
 * Turns a label's text into what is drawn: localised, its numbers shortened or grouped, then
 * scaled, wrapped or cut to the limits. FormattedText does this on first use and keeps the result,
 * so a changed setting takes effect after DropFormattedText. Formatting also sets lineBreakScale,
 * which TotalScale and ActualLineHeight read, so format the text before asking for them.
 */
#include "gui/toolkit/vx2dTextMeshData.h"

#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/vx2dSystem.h"
#include "gui/toolkit/vx2dTextGeomGen.h"

namespace {

/// Stands between the thousands until the text is fitted, so that no number is broken. As wide as a space.
constexpr char32_t GroupMark = 0x11;

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

// Counts digits from the end; the fourth gets a mark behind it and counts as the first of the next
// group: 1234567 becomes 1234|567, then 1|234|567. Going backwards keeps `i` valid, as the marks
// go in behind it.
void GroupDigits(vx2dColoredText& text) {
    int digits = 0;
    for (std::size_t i = text.Length(); i-- > 0;) {
        digits = IsDigit(text[i]) ? digits + 1 : 0;
        if (digits == 4) {
            text.Insert(i + 1, {&GroupMark, 1});
            digits = 1;
        }
    }
}

}  // namespace

const vx2dColoredText& vx2dTextMeshData::FormattedText() {
    if (!formattedTextCache) {
        ConvertString(formattedTextCache.emplace(LocalisationManager::LocalizedStringOrSource(text), colorS));
    }
    return *formattedTextCache;
}

float vx2dTextMeshData::Spacing() const {
    return vx2dSystem::IsRetina() ? spacing * 2 : spacing;
}

float vx2dTextMeshData::ActualLineHeight() const {
    return font.Inst() ? font.Inst()->LineHeight() * size * TotalScale().y : 0;
}

int vx2dTextMeshData::VisibleCharactersCount() {
    const std::u32string_view characters = FormattedText().Characters();
    return static_cast<int>(std::ssize(characters) - std::ranges::count(characters, U'\n'));
}

void vx2dTextMeshData::ConvertString(vx2dColoredText& formatted) {
    if (useShortNumbers) formatted.ApplyShortNumber();
    if (!disableNumberGrouping) GroupDigits(formatted);

    const auto measure = [&] {
        return glm::abs(vx2dTextGeomGen::GetMeshDimensionsForString(formatted.Characters(), *this));
    };
    // Back to 1 before measuring, or TotalScale would still hold the scale of an earlier
    // formatting.
    lineBreakScale = 1;
    const Vector2 natural = measure();
    if (maxTextLength > 0 && natural.x > maxTextLength) {
        switch (breakMode) {
            case LineBreakMode::ScaleDown: lineBreakScale = maxTextLength / natural.x; break;
            case LineBreakMode::LineBreak: Wrap(formatted); break;
            case LineBreakMode::ThreeDots: CutWithDots(formatted); break;
            case LineBreakMode::DoNothing: break;
        }
    }
    // Measured again, since wrapping adds lines. The smaller scale wins: after a wrap, a height of
    // 80 with a limit of 60 gives 0.75.
    if (const float height = measure().y; maxTextHeight > 0 && height > maxTextHeight) {
        lineBreakScale = std::min(lineBreakScale, maxTextHeight / height);
    }
    // Replaces the scales found above and may exceed 1: 100 by 20 in a cell of 300 by 40 gives
    // min(3, 2) = 2.
    if (shouldScaleInCellSize && natural.x > 0 && natural.y > 0) {
        lineBreakScale = std::min(maxTextLength / natural.x, maxTextHeight / natural.y);
    }
    formatted.Replace(GroupMark, ' ');
}

void vx2dTextMeshData::Wrap(vx2dColoredText& formatted) const {
    const std::size_t last = formatted.Length() - 1;
    // A number keeps the word after it, its unit, on its line: "every 7 days" never ends a line on the 7.
    const auto nextBreak = [&](std::size_t from) {
        std::size_t space = formatted.IndexOf(' ', from);
        while (space != std::u32string::npos && space > 0 && IsDigit(formatted[space - 1]))
            space = formatted.IndexOf(' ', space + 1);
        return std::min(space, last);
    };
    std::size_t lineStart = 0;
    std::size_t candidate = 0;  // The last space up to which the line fits, once it lies beyond the line's start.
    while (candidate < last) {
        const std::size_t wordEnd = nextBreak(candidate + 1);
        if (Fits(formatted.Characters().substr(lineStart, wordEnd - lineStart + 1))) {
            candidate = wordEnd;
            continue;
        }
        // A word too wide for a line of its own stays whole, and the break comes after it.
        const std::size_t lineEnd = candidate > lineStart ? candidate : wordEnd;
        // The last character may be a letter, which a line break would overwrite.
        if (lineEnd == last) return;
        formatted[lineEnd] = '\n';
        lineStart = candidate = lineEnd + 1;
    }
}

void vx2dTextMeshData::CutWithDots(vx2dColoredText& formatted) const {
    // Takes characters from just before the dots, so "Settings" may end as "Settin..."; if nothing
    // fits, the dots alone remain.
    std::size_t kept = formatted.Length();
    formatted.Append(U"...");
    while (kept > 0 && !Fits(formatted.Characters())) formatted.Remove(--kept, 1);
}

bool vx2dTextMeshData::Fits(std::u32string_view characters) const {
    return vx2dTextGeomGen::GetMeshDimensionsForString(characters, *this).x <= maxTextLength;
}
