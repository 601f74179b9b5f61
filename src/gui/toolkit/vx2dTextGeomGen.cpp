/*
 * Turns characters into quads, using the same advances for measuring as for placing, so that boxes
 * and glyphs agree. SetTextMeshGeom() walks the text with a pen, applying colour commands on the
 * way, and writes four corners for each glyph. ExtendTriangles() and ShadeGlyphs() depend on the
 * order of those corners. The height from GetMeshDimensionsForString() is negative, and
 * GetEstimatedBounds() takes its absolute value.
 */
#include "gui/toolkit/vx2dTextGeomGen.h"

#include "engine/render/Mesh.h"

namespace vx2dTextGeomGen {

// Glyph metrics are in ems, while the spacing is added after the size. An advance of 0.5 at size
// 20 with spacing 1 and scale 2 gives (10 + 1) * 2 = 22.
static float Advance(std::u32string_view characters, std::size_t index, const vx2dTextMeshData& data) {
    const Font& font = *data.font.Inst();
    float ems = font.GetGlyph(characters[index]).advance;
    if (data.kerning && index + 1 < characters.size()) ems += font.Kerning(characters[index], characters[index + 1]);
    return (ems * data.size + data.Spacing()) * data.TotalScale().x;
}

// Stops at the line feed or the end. A start just past the last character gives 0, as happens
// after a trailing line feed.
static float LineWidth(std::u32string_view characters, std::size_t start, const vx2dTextMeshData& data) {
    float width = 0;
    for (std::size_t i = start; i < characters.size() && characters[i] != '\n'; ++i) {
        width += Advance(characters, i, data);
    }
    return width;
}

static Color Tinted(Color untinted, Color tint, const vx2dFontData& font) {
    if (font.isPacked) return untinted;
    const Color color = untinted * tint;
    // The product scales alpha too, so alpha is put back: white at alpha 0.5 becomes 0.5 in all
    // four channels, not 0.25 in the last.
    return font.premultipliedAlpha ? (color * color.a).WithAlpha(color.a) : color;
}

Vector2 GetMeshDimensionsForString(std::u32string_view characters, const vx2dTextMeshData& data) {
    if (!data.font.Inst()) return {};

    // Even an empty text is one line high. With a line height of 20 and a line space of 24, three
    // lines give -(20 + 2 * 24) = -68.
    Vector2 dimensions(LineWidth(characters, 0, data), -data.ActualLineHeight());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] != '\n') continue;
        dimensions.x = std::max(dimensions.x, LineWidth(characters, i + 1, data));
        dimensions.y -= data.ActualLineSpaceHeight();
    }
    return dimensions;
}

Bounds GetEstimatedBounds(std::u32string_view characters, const vx2dTextMeshData& data) {
    const Rect area = AnchoredRect(data.anchor, glm::abs(GetMeshDimensionsForString(characters, data)));
    return {{area.Center(), 0}, {area.Size(), 0}};
}

void SetTextMeshGeom(Mesh& mesh, const vx2dColoredText& text, const vx2dTextMeshData& data, int quads) {
    const Font& font = *data.font.Inst();
    const std::u32string_view characters = text.Characters();
    const Vector2 em = Vector2(data.TotalScale()) * data.size;
    // Each line is anchored by its own width, so lines of different lengths are centred or
    // right-aligned one by one.
    const auto lineStart = [&](std::size_t index) {
        return AnchoredRect(data.anchor, {LineWidth(characters, index, data), 0}).x;
    };

    std::vector<Vector3> vertices;
    mesh.uv.clear();
    mesh.uv2.clear();
    mesh.colors.clear();
    InlineStyler styler{.curGradientCount = data.font.gradientCount};
    // Sets the label's own gradient before any markup is applied, so that commands in the text can
    // override it.
    SetTexUCommand{static_cast<float>(data.textureGradient)}.Apply(styler);
    // The pen runs along the baseline, which lies one ascent below the top of the text's box.
    Vector2 pen(lineStart(0), GetEstimatedBounds(characters, data).Max().y - font.Ascent() * em.y);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Comes before the test for a line feed, so a command placed at one is not lost.
        text.ApplyColorCommand(styler, i);
        if (characters[i] == '\n') {
            pen = {lineStart(i + 1), pen.y - data.ActualLineSpaceHeight()};
            continue;
        }
        const Glyph& glyph = font.GetGlyph(characters[i]);
        const Color top = Tinted(styler.meshTopColor, data.color, data.font);
        const Color bottom = Tinted(styler.meshBottomColor, data.useGradient ? data.color2 : data.color, data.font);
        for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(0, 0), Vector2(1, 0)}) {
            vertices.emplace_back(pen + (glyph.area.Min() + glyph.area.Size() * corner) * em, 0);
            mesh.uv.push_back(glyph.uv.Min() + glyph.uv.Size() * corner);
            // Unlike the other arrays, uv2 is not padded below, so ShadeGlyphs(), which counts by
            // it, skips the spare quads.
            if (data.font.textureGradients) mesh.uv2.emplace_back(styler.meshGradientTexU, corner.y);
            mesh.colors.push_back(corner.y > 0 ? top : bottom);
        }
        pen.x += Advance(characters, i, data);
    }

    // The count must cover every drawn character, or the last glyphs are cut off. Spare quads get
    // clear corners.
    const std::size_t corners = 4 * static_cast<std::size_t>(quads);
    vertices.resize(corners);
    mesh.SetVertices(std::move(vertices));
    mesh.uv.resize(corners);
    mesh.colors.resize(corners, Color::Clear());
    ExtendTriangles(mesh.triangles, quads);
}

void ExtendTriangles(std::vector<int>& triangles, int quads) {
    // Six indices make a quad, so existing ones are skipped. Quad 2 gets 8, 9, 10, 10, 9, 11.
    for (int quad = static_cast<int>(triangles.size()) / 6; quad < quads; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) triangles.push_back(4 * quad + corner);
    }
}

std::vector<Vertex> ShadeGlyphs(const Mesh& mesh, const Image& gradients, int gradientCount) {
    constexpr int MaxBands = 16;
    // Bands lie between rows, so 4 rows make 3 bands.
    const int bands = Clamp(gradients.Height() - 1, 1, MaxBands);
    // Moves the sample from the stripe's edge to its middle: with 4 gradients, by 0.125.
    const float halfStripe = 0.5f / static_cast<float>(std::max(gradientCount, 1));
    const std::vector<Vertex> corners = mesh.Corners();

    std::vector<Vertex> shaded;
    for (std::size_t first = 0; first < mesh.uv2.size(); first += 4) {
        const float u = mesh.uv2[first].x + halfStripe;
        // A coordinate of 1 would land one column past the last, hence the clamp.
        const int column = Clamp(FloorToInt(u * static_cast<float>(gradients.Width())), 0, gradients.Width() - 1);
        const auto addEdge = [&](int edge) {
            // Spreads the edges over the rows so that the last edge meets the last row: with 65
            // rows and 16 bands, edge 4 reads row 16.
            const Pixel texel = gradients.At(column, edge * (gradients.Height() - 1) / bands);
            const Color shade = Color{float(texel.r), float(texel.g), float(texel.b), float(texel.a)} * (1.0f / 255);
            const float t = static_cast<float>(edge) / static_cast<float>(bands);
            for (const std::size_t side : {first, first + 1}) {
                const Vertex &top = corners[side], &bottom = corners[side + 2];
                shaded.push_back({Lerp(top.position, bottom.position, t), Lerp(top.uv, bottom.uv, t),
                                  Lerp(top.color, bottom.color, t) * shade});
            }
        };
        // Inner edges are added twice, because each band is a quad with four corners of its own.
        for (int band = 0; band < bands; ++band) {
            addEdge(band);
            addEdge(band + 1);
        }
    }
    return shaded;
}

}  // namespace vx2dTextGeomGen
