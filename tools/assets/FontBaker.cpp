/*
 * Bakes a typeface into a text index and a page of distance fields. FreeType draws each character
 * much finer than the page, Paint measures distances on that bitmap, the packer places the
 * results, and HarfBuzz supplies the kerning. FreeType keeps one glyph slot per face, so a glyph
 * must be painted before the next is loaded. `pictures` and `metrics` grow together, and their
 * shared index ties a glyph's numbers to its place on the page.
 */
#include "FontBaker.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <hb-ft.h>

#include "Files.h"
#include "Packer.h"
#include "engine/render/Qoi.h"

namespace fs = std::filesystem;

namespace {

constexpr int TexelsPerEm = 56;
constexpr int Oversampling = 8;  ///< Distances are measured on a bitmap this much finer than the page.
constexpr int PixelsPerEm = TexelsPerEm * Oversampling;
constexpr float Spread = 3;  ///< Texels from an edge at which its field reaches 0 or 1.
// Advances come in 64ths of a pixel, so an em is 56 * 8 * 64 = 28672 units, and an advance of
// 14336 is half an em.
constexpr float FixedPerEm = PixelsPerEm * 64;
constexpr char32_t GroupMark = 0x11;  ///< Stands between the thousands of a number while a label measures it.

// A unique_ptr that releases a C library's handle with that library's own function.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

std::u32string Repertoire() {
    std::u32string characters = U"–—‘’‚“”„•…‹›€™−Œœ";
    for (char32_t c = U' '; c <= U'ÿ'; ++c) {
        // Leaves out the control characters from 0x7F to 0x9F.
        if (c <= U'~' || c >= U'\u00a0') characters += c;
    }
    return characters;
}

/// The signed distance to a glyph's edge, from its fine bitmap.
class GlyphShape final {
public:
    // Collects the middle of each border between an inside and an outside pixel. If pixel 5 of row
    // 2 is inside and pixel 4 is not, the point is (5, 2.5). The loops run one past the last row
    // and column, so that strokes touching the right or bottom side of the bitmap get an edge
    // there too.
    explicit GlyphShape(const FT_Bitmap& initialBitmap) : bitmap(initialBitmap) {
        for (int y = 0; y <= static_cast<int>(initialBitmap.rows); ++y) {
            for (int x = 0; x <= static_cast<int>(initialBitmap.width); ++x) {
                const float left = static_cast<float>(x), top = static_cast<float>(y);
                if (IsInside(x, y) != IsInside(x - 1, y)) edge.push_back({left, top + 0.5f});
                if (IsInside(x, y) != IsInside(x, y - 1)) edge.push_back({left + 0.5f, top});
            }
        }
    }

    /// In texels from the bitmap's top left; positive inside.
    float Depth(float x, float y) const {
        x *= Oversampling;
        y *= Oversampling;
        // A start far beyond the bitmap. Squares are compared, and one root is taken at the end.
        float nearest = FixedPerEm * FixedPerEm;
        for (const Point& point : edge) {
            nearest = std::min(nearest, (point.x - x) * (point.x - x) + (point.y - y) * (point.y - y));
        }
        const float distance = std::sqrt(nearest) / Oversampling;
        // A plain cast would round -0.3 up to 0 and take a point left of the bitmap for one in its
        // first column.
        return IsInside(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))) ? distance : -distance;
    }

private:
    struct Point {
        float x, y;
    };

    bool IsInside(int x, int y) const {
        // Everything beyond the bitmap counts as outside, which also keeps the read within the
        // buffer. Rows lie `pitch` bytes apart, which can be more than the width; 128 is half
        // coverage.
        return x >= 0 && y >= 0 && x < static_cast<int>(bitmap.width) && y < static_cast<int>(bitmap.rows) &&
               bitmap.buffer[y * bitmap.pitch + x] >= 128;
    }

    // Belongs to the glyph slot, so a shape must not be used after the next load.
    const FT_Bitmap& bitmap;
    std::vector<Point> edge;
};

struct GlyphPicture {
    Image image;
    float left = 0, bottom = 0;  ///< Ems from the pen.
};

// Makes one glyph's field, with room on each side for the outline and the fade beyond it. For the
// title font, fill is 0.45 texels, outline 3.92 and margin 6.92, so a bitmap 240 pixels wide gives
// 30 + 13.84, rounded up to 44 texels.
GlyphPicture Paint(const FT_GlyphSlotRec& slot, const FontRecipe& recipe) {
    const float fill = recipe.embolden * TexelsPerEm;
    const float outline = fill + recipe.outline * TexelsPerEm;
    const float shadow = recipe.shadow * TexelsPerEm;
    const float margin = outline + Spread;
    const auto side = [&](unsigned pixels, float extra) {
        return static_cast<int>(std::ceil(static_cast<float>(pixels) / Oversampling + 2 * margin + extra));
    };
    // Maps -Spread to 0, the edge to 128 and +Spread to 255; anything beyond is clamped.
    const auto encode = [](float depth) {
        return static_cast<std::uint8_t>(std::lround(255 * std::clamp(0.5f + depth / (2 * Spread), 0.0f, 1.0f)));
    };

    const GlyphShape shape(slot.bitmap);
    Image image(side(slot.bitmap.width, 0), side(slot.bitmap.rows, shadow));
    for (int row = 0; row < image.Height(); ++row) {
        for (int column = 0; column < image.Width(); ++column) {
            // Samples the middle of the texel, shifted so that (0, 0) is the bitmap's top left
            // corner.
            const float x = static_cast<float>(column) + 0.5f - margin, y = static_cast<float>(row) + 0.5f - margin;
            const float depth = shape.Depth(x, y);
            // The greater of two depths is that of both shapes joined: the glyph, and a copy of it
            // moved down by the shadow. Without an outline the value encodes to 0 everywhere.
            const float outlineDepth =
                recipe.outline > 0 ? std::max(depth, shape.Depth(x, y - shadow)) + outline : -Spread;
            image.At(column, row) = {encode(depth + fill), encode(outlineDepth), 0, 255};
        }
    }
    const float left = static_cast<float>(slot.bitmap_left) / Oversampling - margin;
    // FreeType gives the height of the bitmap's top above the baseline. Adding the margin reaches
    // the picture's top, and taking off its height reaches the bottom.
    const float bottom =
        static_cast<float>(slot.bitmap_top) / Oversampling + margin - static_cast<float>(image.Height());
    // Half of the tracking goes before the glyph, so that the wider advance is shared between both
    // sides.
    return {std::move(image), left / TexelsPerEm + recipe.tracking / 2, bottom / TexelsPerEm};
}

/// The typeface keeps its kerning in tables that only a shaper reads, so every pair is shaped.
std::string DescribeKerning(FT_Face face, const std::u32string& characters) {
    constexpr float Noticeable = 0.008f;
    const Owned<hb_font_t, hb_font_destroy> font(hb_ft_font_create_referenced(face));
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    std::string text;
    for (const std::uint32_t first : characters) {
        for (const std::uint32_t second : characters) {
            const std::uint32_t pair[] = {first, second};
            hb_buffer_reset(buffer.get());
            hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
            hb_buffer_guess_segment_properties(buffer.get());
            hb_shape(font.get(), buffer.get(), nullptr, 0);
            // The shaper may join or split characters; such a pair has no kerning to report.
            if (hb_buffer_get_length(buffer.get()) != 2) continue;
            const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
            const hb_position_t advance = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
            // Kerning shows as the difference between the first glyph's shaped advance and its
            // plain one: -1024 units are about -0.036 em.
            const float amount =
                static_cast<float>(advance - hb_font_get_glyph_h_advance(font.get(), glyph)) / FixedPerEm;
            if (std::abs(amount) >= Noticeable) text += fmt::format("kerning {} {} {:.3f}\n", first, second, amount);
        }
    }
    return text;
}

}  // namespace

Paths BakeFont(const FontRecipe& recipe, const fs::path& index) {
    const auto check = [&](FT_Error error) {
        if (error) throw ContentError(recipe.typeface, 1, "FreeType cannot read the typeface");
    };
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Closing the library also closes its faces, so the face needs no owner of its own.
    const Owned<FT_LibraryRec_, FT_Done_FreeType> libraryAndFace(library);
    FT_Face face = nullptr;
    check(FT_New_Face(library, recipe.typeface.c_str(), 0, &face));
    check(FT_Set_Pixel_Sizes(face, 0, PixelsPerEm));
    const auto load = [&](char32_t character) -> const FT_GlyphSlotRec& {
        // The typeface's zero has a stroke through it, and with an outline reads as an 8. A narrowed O stands in.
        FT_Matrix narrow{.xx = 0xF000, .xy = 0, .yx = 0, .yy = 0x10000};
        // The transform stays on the face until it is replaced, so every other character has to
        // clear it. 0xF000 is 0.9375 in 16.16 fixed point, and it narrows the advance as well.
        FT_Set_Transform(face, character == U'0' ? &narrow : nullptr, nullptr);
        check(FT_Load_Char(face, character == U'0' ? U'O' : character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING));
        return *face->glyph;
    };

    std::u32string characters = Repertoire();
    // FreeType would draw the typeface's "missing" glyph for these.
    std::erase_if(characters, [&](char32_t character) { return FT_Get_Char_Index(face, character) == 0; });

    std::string blanks;
    std::vector<Image> pictures;
    std::vector<std::string> metrics;
    // The mark is added after the filter, since the typeface need not contain it; it is measured
    // as a space. `characters` itself stays without it, so it gets no kerning.
    for (const char32_t character : characters + GroupMark) {
        const FT_GlyphSlotRec& slot = load(character == GroupMark ? U' ' : character);
        // The outlines on either side eat into a space.
        const float extra = recipe.tracking + (slot.bitmap.width == 0 ? recipe.outline : 0);
        const std::string head = fmt::format("glyph {} {:.4f}", static_cast<std::uint32_t>(character),
                                             static_cast<float>(slot.advance.x) / FixedPerEm + extra);
        // Blanks have no picture. Keeping their lines apart leaves `metrics` and `pictures` in
        // step.
        if (slot.bitmap.width == 0) {
            blanks += head + '\n';
            continue;
        }
        GlyphPicture picture = Paint(slot, recipe);
        metrics.push_back(fmt::format("{}  {:.4f} {:.4f} {:.4f} {:.4f}", head, picture.left, picture.bottom,
                                      static_cast<float>(picture.image.Width()) / TexelsPerEm,
                                      static_cast<float>(picture.image.Height()) / TexelsPerEm));
        pictures.push_back(std::move(picture.image));
    }

    const Packing packing = Pack(pictures);
    const Image& page = packing.pages.front();
    const fs::path pageFile = index.parent_path() / (index.stem().string() + "_page.qoi");
    // Reuses the glyph slot, which is fine only because all glyphs are painted by now.
    const float capHeight = static_cast<float>(load(U'H').bitmap_top) / PixelsPerEm;
    std::string text = fmt::format("page {} {} {}\nline {} {:.4f}\n{}", pageFile.filename().string(), page.Width(),
                                   page.Height(), recipe.lineHeight, capHeight, blanks);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PixelRect& area = packing.places[i].area;
        text += fmt::format("{}  {} {} {} {}\n", metrics[i], area.x, area.y, area.width, area.height);
    }
    Files::Write(index, text + DescribeKerning(face, characters));
    Files::Write(pageFile, EncodeQoi(page));
    return {index, pageFile};
}
