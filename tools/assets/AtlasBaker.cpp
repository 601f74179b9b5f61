#include "AtlasBaker.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Files.h"
#include "Packer.h"
#include "engine/render/Qoi.h"

namespace fs = std::filesystem;

namespace {

/// Far more than any of our sheets, whose renderings are our own.
constexpr int LargestSheetSide = 8192;

/// The texels that lie wholly inside the sprite. Half-covered ones would show as seams in sliced and tiled sprites.
PixelRect TexelsOf(const SheetSprite& sprite, float density) {
    constexpr float Slack = 0.01f;
    const auto first = [&](float at) { return static_cast<int>(std::ceil(at * density - Slack)); };
    const auto last = [&](float at) { return static_cast<int>(std::floor(at * density + Slack)); };
    const int x = first(sprite.x), y = first(sprite.y);
    return {x, y, last(sprite.x + sprite.width) - x, last(sprite.y + sprite.height) - y};
}

bool Overlap(const SheetSprite& a, const SheetSprite& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

SheetSprite ReadSprite(const SvgFile& svg, const SvgElement& element) {
    const auto require = [&](bool holds, std::string_view message) {
        if (!holds) throw ContentError(svg.Path(), element.line, message);
    };
    SheetSprite sprite;
    require(element.attributes.contains("id"), "a sprite needs an id");
    sprite.name = element.attributes.at("id");
    require(!sprite.name.empty() && sprite.name.find_first_of(" \t\r\n") == std::string::npos,
            "a sprite's name is one word");
    sprite.line = element.line;
    sprite.x = svg.Number(element, "x", 0);
    sprite.y = svg.Number(element, "y", 0);
    sprite.width = svg.Number(element, "width", 0);
    sprite.height = svg.Number(element, "height", 0);

    const PixelRect texels = TexelsOf(sprite, svg.Density());
    require(!texels.IsEmpty(), "a sprite needs a width and a height");
    require(std::max(texels.width, texels.height) <= Packing::MaxPictureSide,
            fmt::format("a sprite has at most {} texels a side", Packing::MaxPictureSide));
    require(sprite.x >= 0 && sprite.y >= 0 && sprite.x + sprite.width <= svg.Number(svg.Root(), "width", 0) &&
                sprite.y + sprite.height <= svg.Number(svg.Root(), "height", 0),
            "the sprite leaves the sheet");

    const std::vector<float> pivot = svg.Numbers(element, "data-pivot", 2);
    sprite.pivotX = pivot.empty() ? sprite.width / 2 : pivot[0];
    sprite.pivotY = pivot.empty() ? sprite.height / 2 : pivot[1];
    if (const std::vector<float> slice = svg.Numbers(element, "data-slice", 4); !slice.empty()) {
        require(slice[0] + slice[2] <= sprite.width && slice[1] + slice[3] <= sprite.height, "the slice borders cross");
        sprite.slice = {slice[0], slice[1], slice[2], slice[3]};
    }
    return sprite;
}

/// What is visible, with a clear texel around it where there is room, so that edges stay soft when turned.
PixelRect Trimmed(const Image& picture) {
    const PixelRect visible = picture.VisibleArea();
    if (visible.IsEmpty()) return visible;
    const int x = std::max(visible.x - 1, 0), y = std::max(visible.y - 1, 0);
    return {x, y, std::min(visible.x + visible.width + 1, picture.Width()) - x,
            std::min(visible.y + visible.height + 1, picture.Height()) - y};
}

/// The fields of a sprite's index line that say where it lies around its pivot, y up.
std::string DescribeShape(const SheetSprite& sprite, PixelRect texels, PixelRect kept) {
    const float perTexelX = sprite.width / static_cast<float>(texels.width);
    const float perTexelY = sprite.height / static_cast<float>(texels.height);
    return fmt::format("{} {} {} {}  {} {} {} {}  {}", -sprite.pivotX, sprite.pivotY - sprite.height, sprite.width,
                       sprite.height, static_cast<float>(kept.x) * perTexelX - sprite.pivotX,
                       sprite.pivotY - static_cast<float>(kept.y + kept.height) * perTexelY,
                       static_cast<float>(kept.width) * perTexelX, static_cast<float>(kept.height) * perTexelY,
                       sprite.slice ? fmt::format("{}", fmt::join(*sprite.slice, " ")) : "");
}

struct Cutting {
    std::string name;
    std::string shape;
    Image picture;
};

/// Sprites that are packed together.
using Group = std::vector<Cutting>;

int TexelCount(const Image& picture) {
    return picture.Width() * picture.Height();
}

/// A page is read, and takes up memory, as soon as any of its sprites shows; but each page in sight is a draw call. So
/// a small sheet stays together, while a large one gives each of its large sprites a page of its own.
std::vector<Group> Split(Group sheet) {
    constexpr int LargeSheet = 600'000;
    constexpr int LargeSprite = 40'000;
    int texels = 0;
    for (const Cutting& cutting : sheet) texels += TexelCount(cutting.picture);

    std::vector<Group> groups(1);
    for (Cutting& cutting : sheet) {
        const bool standsAlone = texels >= LargeSheet && TexelCount(cutting.picture) >= LargeSprite;
        (standsAlone ? groups.emplace_back() : groups.front()).push_back(std::move(cutting));
    }
    return groups;
}

Group Cut(const Sheet& sheet) {
    // A sheet is cut into sprites, each within a page, and may be larger than one.
    const std::optional<Image> rendering = Image::Load(sheet.rendering, LargestSheetSide);
    if (!rendering) throw ContentError(sheet.source, 1, "the sheet was not rendered");

    Group cuttings;
    for (const SheetSprite& sprite : sheet.sprites) {
        const PixelRect texels = TexelsOf(sprite, sheet.density);
        const Image whole = rendering->Crop(texels);
        PixelRect kept = Trimmed(whole);
        if (kept.IsEmpty()) throw ContentError(sheet.source, sprite.line, sprite.name + " shows nothing");
        if (sprite.slice) kept = {0, 0, whole.Width(), whole.Height()};
        cuttings.push_back({sprite.name, DescribeShape(sprite, texels, kept), whole.Crop(kept)});
    }
    return cuttings;
}

}  // namespace

Sheet::Sheet(const SvgFile& svg, fs::path initialRendering)
    : source(svg.Path()), rendering(std::move(initialRendering)), density(svg.Density()) {
    for (const SvgElement& element : svg.Elements()) {
        if (element.depth != 1 || element.tag != "svg") continue;
        const SheetSprite sprite = ReadSprite(svg, element);
        for (const SheetSprite& other : sprites) {
            if (Overlap(sprite, other))
                throw ContentError(source, sprite.line, sprite.name + " overlaps " + other.name);
        }
        sprites.push_back(sprite);
    }
}

Paths BakeAtlas(std::span<const Sheet> sheets, const fs::path& index) {
    Paths outputs{index};
    std::string pageLines, spriteLines;
    for (const Sheet& sheet : sheets) {
        for (Group& group : Split(Cut(sheet))) {
            std::vector<Image> pictures;
            for (Cutting& cutting : group) pictures.push_back(std::move(cutting.picture));
            const Packing packing = Pack(pictures);
            const std::size_t firstPage = outputs.size() - 1;
            for (Image page : packing.pages) {
                const std::string name = fmt::format("{}_{}.qoi", index.stem().string(), outputs.size() - 1);
                // As the GPU takes them, so that the game need not on every read.
                page.Premultiply();
                Files::Write(outputs.emplace_back(index.parent_path() / name), EncodeQoi(page));
                pageLines += fmt::format("page {} {} {}\n", name, page.Width(), page.Height());
            }
            for (std::size_t i = 0; i < group.size(); ++i) {
                const auto& [page, area] = packing.places[i];
                spriteLines += fmt::format("sprite {} {}  {} {} {} {}  {}\n", group[i].name, firstPage + page, area.x,
                                           area.y, area.width, area.height, group[i].shape);
            }
        }
    }
    Files::Write(index, pageLines + spriteLines);
    return outputs;
}
