#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Pipeline.h"
#include "SvgFile.h"

/// One sprite as its sheet declares it, in SVG pixels from the top left.
struct SheetSprite {
    std::string name;
    int line = 0;
    float x = 0, y = 0, width = 0, height = 0;
    float pivotX = 0, pivotY = 0;
    std::optional<std::array<float, 4>> slice;  ///< Left, top, right, bottom.
};

/// An SVG file whose root's <svg> children are sprites.
struct Sheet {
    /// Throws DataError for sprites that overlap, leave the sheet or cannot be packed.
    Sheet(const SvgFile& svg, std::filesystem::path rendering);

    std::filesystem::path source;
    std::filesystem::path rendering;  ///< The PNG that the sprites are cut from.
    float density = 1;
    std::vector<SheetSprite> sprites;
};

/// Cuts, trims and packs the sprites of rendered sheets. Writes `index` and, beside it, the pages.
Paths BakeAtlas(std::span<const Sheet> sheets, const std::filesystem::path& index);
