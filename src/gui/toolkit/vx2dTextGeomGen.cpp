#include "gui/toolkit/vx2dTextGeomGen.h"

#include "engine/render/Mesh.h"

namespace vx2dTextGeomGen {

static float Advance(std::u32string_view characters, std::size_t index, const vx2dTextMeshData& data) {
    const Font& font = *data.font.Inst();
    float ems = font.GetGlyph(characters[index]).advance;
    if (data.kerning && index + 1 < characters.size()) ems += font.Kerning(characters[index], characters[index + 1]);
    return (ems * data.size + data.Spacing()) * data.TotalScale().x;
}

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
    return font.premultipliedAlpha ? (color * color.a).WithAlpha(color.a) : color;
}

Vector2 GetMeshDimensionsForString(std::u32string_view characters, const vx2dTextMeshData& data) {
    if (!data.font.Inst()) return {};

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
    const auto lineStart = [&](std::size_t index) {
        return AnchoredRect(data.anchor, {LineWidth(characters, index, data), 0}).x;
    };

    std::vector<Vector3> vertices;
    mesh.uv.clear();
    mesh.uv2.clear();
    mesh.colors.clear();
    InlineStyler styler{.curGradientCount = data.font.gradientCount};
    SetTexUCommand{static_cast<float>(data.textureGradient)}.Apply(styler);
    Vector2 pen(lineStart(0), GetEstimatedBounds(characters, data).Max().y - font.Ascent() * em.y);
    for (std::size_t i = 0; i < characters.size(); ++i) {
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
            if (data.font.textureGradients) mesh.uv2.emplace_back(styler.meshGradientTexU, corner.y);
            mesh.colors.push_back(corner.y > 0 ? top : bottom);
        }
        pen.x += Advance(characters, i, data);
    }

    const std::size_t corners = 4 * static_cast<std::size_t>(quads);
    vertices.resize(corners);
    mesh.SetVertices(std::move(vertices));
    mesh.uv.resize(corners);
    mesh.colors.resize(corners, Color::Clear());
    for (int quad = static_cast<int>(mesh.triangles.size()) / 6; quad < quads; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) mesh.triangles.push_back(4 * quad + corner);
    }
}

}  // namespace vx2dTextGeomGen
