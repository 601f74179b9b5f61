/*
 * Places pictures on as few and as small pages as it readily finds. Each picture becomes a box
 * with a margin; BestLayout tries page widths, and Pack draws the fitting boxes and carries the
 * rest to another page.
 */
#include "Packer.h"

#include <algorithm>
#include <stdexcept>

#include <stb_rect_pack.h>

namespace {

constexpr int Margin = Packing::Margin;

struct Layout {
    std::vector<stbrp_rect> boxes;
    int width = 0;
    int height = 0;
    bool holdsAll = false;
};

Layout LayOut(std::vector<stbrp_rect> boxes, int pageWidth) {
    stbrp_context context;
    // The packer works in these nodes, one for each column of the page, so they must live as long
    // as the context.
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_init_target(&context, pageWidth, Packing::MaxPageSide, nodes.data(), pageWidth);
    Layout layout;
    layout.holdsAll = stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));
    for (const stbrp_rect& box : boxes) {
        if (!box.was_packed) continue;
        // Measures the space really used, so a page can be smaller than the area offered.
        layout.width = std::max(layout.width, box.x + box.w);
        layout.height = std::max(layout.height, box.y + box.h);
    }
    layout.boxes = std::move(boxes);
    return layout;
}

/// The page of least area that holds all the boxes, or else a full page of them.
Layout BestLayout(const std::vector<stbrp_rect>& boxes) {
    constexpr int WidthStep = 64;
    Layout best = LayOut(boxes, Packing::MaxPageSide);
    for (int width = Packing::MaxPageSide - WidthStep; width > 0; width -= WidthStep) {
        Layout layout = LayOut(boxes, width);
        // Narrower pages are not tried after the first that fails. If not even the widest holds
        // everything, this normally ends the search at once with a partly filled layout.
        if (!layout.holdsAll) break;
        if (layout.width * layout.height < best.width * best.height) best = std::move(layout);
    }
    return best;
}

void PasteWithMargin(Image& page, const Image& picture, PixelRect area) {
    for (int y = -Margin; y < area.height + Margin; ++y) {
        for (int x = -Margin; x < area.width + Margin; ++x) {
            // Clamping repeats the picture's border texels in the margin, so that filtering at its
            // edge does not mix in a neighbour.
            page.At(area.x + x, area.y + y) =
                picture.At(std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1));
        }
    }
}

}  // namespace

Packing Pack(std::span<const Image> pictures) {
    std::vector<stbrp_rect> waiting;
    for (const Image& picture : pictures) {
        stbrp_rect box{};
        // The id is the picture's index. It stays with a box that waits for a later page, so
        // `places` keeps the order of `pictures`.
        box.id = static_cast<int>(waiting.size());
        box.w = picture.Width() + 2 * Margin;
        box.h = picture.Height() + 2 * Margin;
        waiting.push_back(box);
    }

    Packing packing;
    packing.places.resize(pictures.size());
    while (!waiting.empty()) {
        const Layout layout = BestLayout(waiting);
        // Nothing was placed, so the same boxes would wait forever.
        if (layout.width == 0) throw std::invalid_argument("a picture is larger than an atlas page");
        const int pageIndex = static_cast<int>(packing.pages.size());
        Image& page = packing.pages.emplace_back(layout.width, layout.height);
        // The layout has its own copy of the boxes; those it could not place are put back below.
        waiting.clear();
        for (const stbrp_rect& box : layout.boxes) {
            if (!box.was_packed) {
                waiting.push_back(box);
                continue;
            }
            const PixelRect area{box.x + Margin, box.y + Margin, box.w - 2 * Margin, box.h - 2 * Margin};
            PasteWithMargin(page, pictures[box.id], area);
            packing.places[box.id] = {pageIndex, area};
        }
    }
    return packing;
}
