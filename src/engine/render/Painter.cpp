/*
 * Turns rectangles, pictures and wrapped text into quads and triangles in one DrawList, whose
 * projection is set when the painter is made. Fonts measure in ems, so widths are divided by the
 * style's size before wrapping and the results multiplied by it afterwards. Measure and Text wrap
 * in the same way, so a text breaks into the same lines in both when given the same style and
 * width.
 */
#include "engine/render/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace {

constexpr Rect WholeTexture{0, 0, 1, 1};

Matrix Placement(Vector2 origin, float scale) {
    return glm::scale(glm::translate(Matrix(1), Vector3(origin, 0)), Vector3(scale));
}

}  // namespace

Vector2 Painter::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    const Font& font = Font::Named(style.font);
    Vector2 size(0);
    for (const std::u32string& line : font.Wrap(text, maxWidth / style.size)) {
        size = {std::max(size.x, font.Width(line)), size.y + font.LineHeight()};
    }
    return size * style.size;
}

Painter::Painter() : list(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y)) {}

void Painter::Fill(const Rect& area, Color color, float cornerRadius) {
    if (cornerRadius > 0) return Fill(area, color, color, cornerRadius);
    // Opaque ignores alpha, so it serves only colours that have none to show.
    list.AddQuad(Material(color.a >= 1 ? Shader::Opaque : Shader::Straight), area, WholeTexture, color);
}

void Painter::Fill(const Rect& area, Color top, Color bottom, float cornerRadius) {
    constexpr int CornerSteps = 8;
    constexpr float SoftRim = 0.9f;  ///< To each side of the edge, in place of anti-aliasing.
    // The radius is at least the rim, or the inner ring would cross over the corner's centre.
    const float radius = Clamp(cornerRadius, SoftRim, std::min(area.width, area.height) / 2);

    std::vector<Vertex> vertices;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run anticlockwise from the upper right, so that with the angles below they form
        // one closed outline.
        const Vector2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        const Vector2 center = area.Center() + side * (area.Size() / 2.0f - radius);
        for (int step = 0; step <= CornerSteps; ++step) {
            const Vector2 outward =
                Rotated({1, 0}, 90.0f * static_cast<float>(corner * CornerSteps + step) / CornerSteps);
            const Color color = Lerp(bottom, top, InverseLerp(area.y, area.Max().y, center.y + outward.y * radius));
            // Vertices come in pairs, the solid inner one at an even index and its transparent
            // outer partner right after it.
            vertices.push_back({Vector3(center + outward * (radius - SoftRim), 0), {}, color});
            vertices.push_back({Vector3(center + outward * (radius + SoftRim), 0), {}, color.WithAlpha(0)});
        }
    }
    std::vector<int> triangles;
    const int count = static_cast<int>(vertices.size());
    for (int inner = 0; inner < count; inner += 2) {
        const int next = (inner + 2) % count;
        // One triangle fans out from vertex 0 to fill the inside, and two span the soft rim. The
        // last pair wraps round to the first.
        triangles.insert(triangles.end(), {0, inner, next, inner, inner + 1, next, next, inner + 1, next + 1});
    }
    list.Add(Material(), vertices, triangles);
}

void Painter::Picture(const Sprite& sprite, const Rect& area, Color color) {
    // The smaller ratio keeps the proportions: a 100 by 50 sprite in a 200 by 200 area is scaled
    // by 2, not 4. The untrimmed size is used, so trimming does not shift or enlarge the picture.
    const float scale = std::min(area.width / sprite.untrimmed.width, area.height / sprite.untrimmed.height);
    list.AddSprite(sprite, Placement(area.Center() - sprite.untrimmed.Center() * scale, scale), color);
}

void Painter::Picture(const std::shared_ptr<Texture>& texture, const Rect& area, Color color) {
    list.AddQuad(Material(Shader::Straight, texture), area, WholeTexture, color);
}

void Painter::Text(std::string_view text, const Rect& area, const TextStyle& style) {
    const Font& font = Font::Named(style.font);
    const std::vector<std::u32string> lines = font.Wrap(text, area.width / style.size);
    // Relies on the order of TextAnchor, three to a row: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(style.anchor) % 3, row = static_cast<int>(style.anchor) / 3;
    const float lineHeight = font.LineHeight() * style.size;
    const float spareHeight = area.height - lineHeight * static_cast<float>(lines.size());

    // The pen stands on the baseline and y points up. Row 0 leaves the spare height below the
    // text, row 1 halves it and row 2 puts it all above.
    Vector2 pen(0, area.Max().y - spareHeight * static_cast<float>(row) / 2 - font.Ascent() * style.size);
    for (const std::u32string& line : lines) {
        pen.x = area.x + (area.width - font.Width(line) * style.size) * static_cast<float>(column) / 2;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Glyph& glyph = font.GetGlyph(line[i]);
            list.AddQuad(*font.GetMaterial(), glyph.area, glyph.uv, style.color, Placement(pen, style.size));
            // After the last character, line[i + 1] is the string's terminating zero, which may be
            // read.
            pen.x += (glyph.advance + font.Kerning(line[i], line[i + 1])) * style.size;
        }
        pen.y -= lineHeight;
    }
}

void Painter::Clip(const Rect& area) {
    list.SetClip(ViewArea::Of(area, list.WorldToView()).Intersection({}));
}
