#pragma once

#include <span>
#include <vector>

#include "engine/render/Image.h"

/// Many small pictures laid out on few large ones.
struct Packing {
    struct Place {
        int page = 0;
        PixelRect area;
    };

    /// Every GLES 3 device takes textures this large.
    static constexpr int MaxPageSide = 2048;
    /// Each picture's edge is repeated this far around it, so that filtering never reaches a neighbour.
    static constexpr int Margin = 1;
    static constexpr int MaxPictureSide = MaxPageSide - 2 * Margin;

    std::vector<Image> pages;
    std::vector<Place> places;  ///< One for each picture, in their order.
};

/// No picture may be empty, or larger than Packing::MaxPictureSide.
Packing Pack(std::span<const Image> pictures);
