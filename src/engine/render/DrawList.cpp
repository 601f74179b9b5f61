/*
 * Gathers shapes in view space, from -1 to 1, and packs them into as few draw calls as their order
 * allows. Each Add function ends in AddShape, which transforms and tints the vertices, drops what
 * cannot be seen and hands the rest to CallFor. That picks an existing call of equal state or
 * opens a new one. All calls index into the one array of screen vertices, so neither can be
 * cleared without the other.
 */
#include "engine/render/DrawList.h"

#include <array>
#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace {

// Corners come bottom left, bottom right, top left, top right, so both triangles turn
// anticlockwise.
constexpr std::array QuadTriangles{0, 1, 2, 2, 1, 3};
// Inside out, so that the first point given to Grow sets both limits.
constexpr ViewArea Nowhere{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};

void Grow(ViewArea& area, Vector2 point) {
    area = {glm::min(area.min, point), glm::max(area.max, point)};
}

/// With premultiplied colours, adding is blending that covers nothing. Glows thus share calls with their neighbours.
Color Tint(Color color, Shader shader) {
    const float alpha = Clamp01(color.a);
    switch (shader) {
        case Shader::Premultiplied: return color;
        case Shader::Opaque: return color.WithAlpha(1);
        // White at alpha 0.5 becomes 0.5 in each colour with alpha 0, where the default case gives
        // the same colour with alpha 0.5.
        case Shader::Additive: return (color * alpha).WithAlpha(0);
        default: return (color * alpha).WithAlpha(alpha);
    }
}

std::array<Vertex, 4> Corners(const Rect& area, const Rect& uv, Color color) {
    const auto corner = [&](Vector2 at) {
        return Vertex{Vector3(area.Min() + area.Size() * at, 0), uv.Min() + uv.Size() * at, color};
    };
    return {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
}

DrawState StateOf(const Material& material, const std::shared_ptr<Texture>& texture, const ViewArea& clip) {
    using enum DrawState::Program;
    DrawState state{Textured, texture, 0, material.shader != Shader::Opaque, clip};
    // Tested first, so a material without a texture is drawn flat whatever its shader.
    if (!texture) {
        state.program = Flat;
    } else if (material.shader == Shader::DistanceField) {
        state.program = DistanceField;
    } else if (material.shader == Shader::Greyscale) {
        state.program = Greyscale;
        state.greyscale = material.GetFloat(Material::GreyscaleFactor, 1);
    }
    return state;
}

}  // namespace

ViewArea ViewArea::Of(const Rect& rect, const Matrix& toView) {
    ViewArea area = Nowhere;
    // All four corners are needed, since after a turn any of them may be the outermost.
    for (const Vertex& corner : Corners(rect, {}, {})) Grow(area, toView * Vector4(corner.position, 1));
    return area;
}

PixelRect ViewArea::Within(PixelRect viewport) const {
    const auto pixel = [](float at, int size) { return RoundToInt((at + 1) / 2 * static_cast<float>(size)); };
    const int left = pixel(min.x, viewport.width), bottom = pixel(min.y, viewport.height);
    // Sizes are differences of rounded edges, so neighbours meet without a gap: in 100 pixels, an
    // edge at 0.026 falls on pixel 51 for both.
    return {viewport.x + left, viewport.y + bottom, pixel(max.x, viewport.width) - left,
            pixel(max.y, viewport.height) - bottom};
}

void DrawList::Add(const Material& material, std::span<const Vertex> vertices, std::span<const int> triangles,
                   const Matrix& toWorld) {
    AddShape(material, material.texture, vertices, triangles, toWorld);
}

void DrawList::AddQuad(const Material& material, const Rect& area, const Rect& uv, Color color, const Matrix& toWorld) {
    Add(material, Corners(area, uv, color), QuadTriangles, toWorld);
}

void DrawList::AddSprite(const Sprite& sprite, const Matrix& toWorld, Color color, const Material* material) {
    // A replacement material brings its shader, colour and texture transform, but the picture
    // remains the sprite's own.
    AddShape(material ? *material : *sprite.material, sprite.material->texture, Corners(sprite.area, sprite.uv, color),
             QuadTriangles, toWorld);
}

void DrawList::AddShape(const Material& material, const std::shared_ptr<Texture>& texture,
                        std::span<const Vertex> vertices, std::span<const int> triangles, const Matrix& toWorld) {
    // Checked before anything is stored, so a throw leaves the list as it was.
    if (std::ranges::any_of(triangles, [&](int index) { return index < 0 || index >= std::ssize(vertices); })) {
        throw std::out_of_range("A triangle names a vertex that its mesh does not have");
    }
    // Drops an incomplete last triangle: of 7 indices, 6 remain.
    triangles = triangles.first(triangles.size() / 3 * 3);

    const Matrix toView = worldToView * toWorld;
    const auto first = static_cast<std::uint32_t>(screenVertices.size());
    ViewArea area = Nowhere;
    bool shows = false;
    for (const Vertex& vertex : vertices) {
        const ScreenVertex& added = screenVertices.emplace_back(ScreenVertex{
            Vector2(toView * Vector4(vertex.position, 1)), vertex.uv * material.textureScale + material.textureOffset,
            Tint(vertex.color * material.color, material.shader)});
        Grow(area, added.position);
        // Compares the whole tint and not just alpha, because a glow has alpha 0 and still shows.
        shows = shows || added.tint != Color::Clear();
    }
    area = area.Intersection(clip);
    if (!shows || triangles.empty() || area.IsEmpty()) {
        // Takes the vertices back before CallFor could open a call for them.
        screenVertices.resize(first);
        return;
    }

    DrawCall& call = CallFor(StateOf(material, texture, clip), area);
    // Kept for CallFor, which tests later shapes against these areas.
    call.areas.push_back(area);
    // Indices count from the start of the shared array: with 100 vertices there before, the mesh's
    // index 2 becomes 102.
    for (const int index : triangles) call.indices.push_back(first + index);
}

float DrawList::Overdraw() const {
    float covered = 0;
    for (const DrawCall& call : calls) {
        for (std::size_t i = 0; i < call.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return screenVertices[call.indices[i + k]].position; };
            ViewArea box = Nowhere;
            for (std::size_t k = 0; k < 3; ++k) Grow(box, corner(k));
            const ViewArea seen = box.Intersection(call.state.clip);
            if (seen.IsEmpty()) continue;
            // Estimates a clipped triangle by the share of its box that is seen; for an unclipped
            // one the share is 1 and the area exact.
            const Vector2 share = (seen.max - seen.min) / (box.max - box.min);
            covered += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2 *
                       share.x * share.y;
        }
    }
    constexpr float WholeView = 2 * 2;
    // The view measures 2 by 2, so one quad filling it has two triangles of area 2 and gives 1.
    return covered / WholeView;
}

/// A shape may join an earlier call when it touches nothing drawn since. A list of labelled buttons thus takes two
/// calls, not two for each button.
DrawCall& DrawList::CallFor(const DrawState& state, const ViewArea& area) {
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        // Asked before the overlap, because a call draws its triangles in the order they were
        // added, so a shape may cover others in its own call. Overlap with a call of another state
        // ends the search: joining anything earlier would put the shape underneath.
        if (call->state == state) return *call;
        if (std::ranges::any_of(call->areas, [&](const ViewArea& other) { return other.Overlaps(area); })) break;
    }
    // The reference holds only until the next call is added, so AddShape fills it at once.
    return calls.emplace_back(state);
}
