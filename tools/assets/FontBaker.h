#pragma once

#include <filesystem>

#include "Pipeline.h"

/// How a typeface is turned into one of the game's fonts. Lengths are in ems.
struct FontRecipe {
    std::filesystem::path typeface;
    float embolden = 0;  ///< Added to each side of every stroke.
    float outline = 0;   ///< Zero for none.
    float shadow = 0;    ///< How much deeper the outline is below a glyph.
    float tracking = 0;  ///< Added to every advance.
    float lineHeight = 1.2f;
};

/// Writes the glyph table `index` and, beside it, a page of distance fields: red is the distance to the edge of the
/// fill and green to the edge of the outline, each a half on the edge. One small page is thus sharp at every size.
Paths BakeFont(const FontRecipe& recipe, const std::filesystem::path& index);
