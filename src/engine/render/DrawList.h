#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"

class Material;
class Texture;
struct Sprite;

/// A corner of a triangle, as renderers hand it in.
struct Vertex {
    Vector3 position{};
    Vector2 uv{};  ///< From the bottom left of the texture.
    Color color;
};

/// The same corner, ready for the GPU.
struct ScreenVertex {
    Vector2 position;  ///< The view runs from -1 to 1.
    Vector2 uv;
    Color tint;  ///< Premultiplied.
};

/// An upright part of the view, which runs from -1 to 1.
struct ViewArea {
    Vector2 min{-1};
    Vector2 max{1};

    /// The area around a rectangle's image under `toView`.
    static ViewArea Of(const Rect& rect, const Matrix& toView);

    ViewArea Intersection(const ViewArea& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Overlaps(const ViewArea& other) const { return !Intersection(other).IsEmpty(); }
    PixelRect Within(PixelRect viewport) const;
    bool operator==(const ViewArea&) const = default;
};

/// What triangles must have in common to be drawn in one call.
struct DrawState {
    enum class Program { Flat, Textured, Greyscale, DistanceField };
    static constexpr std::size_t ProgramCount = 4;

    Program program = Program::Flat;
    std::shared_ptr<const Texture> texture;
    float greyscale = 0;
    bool isBlended = true;
    ViewArea clip;

    bool operator==(const DrawState&) const = default;
};

struct DrawCall {
    explicit DrawCall(DrawState initialState) : state(std::move(initialState)) {}
    // A vector moves its elements as it grows only if moving cannot throw, which glm's types do not promise.
    DrawCall(const DrawCall&) = default;
    DrawCall(DrawCall&&) noexcept = default;
    DrawCall& operator=(const DrawCall&) = default;
    DrawCall& operator=(DrawCall&&) noexcept = default;

    DrawState state;
    std::vector<std::uint32_t> indices;
    std::vector<ViewArea> areas;  ///< One for each shape in the call.
};

/// Collects what one camera sees, back to front, into as few draw calls as show the same picture. Needs no GL.
/// Shapes that are out of view or fully transparent are dropped.
class DrawList final {
public:
    /// `worldToView` maps what is seen onto -1 to 1.
    explicit DrawList(const Matrix& initialWorldToView) : worldToView(initialWorldToView) {}
    // As a call's, so that the passes of a frame are moved, not copied, as they are gathered.
    DrawList(const DrawList&) = default;
    DrawList(DrawList&&) noexcept = default;
    DrawList& operator=(const DrawList&) = default;
    DrawList& operator=(DrawList&&) noexcept = default;

    /// `triangles` holds three indices into `vertices` for each triangle. Throws for an index out of range.
    void Add(const Material& material, std::span<const Vertex> vertices, std::span<const int> triangles,
             const Matrix& toWorld = Matrix(1));
    void AddQuad(const Material& material, const Rect& area, const Rect& uv, Color color,
                 const Matrix& toWorld = Matrix(1));
    /// `toWorld` takes the sprite's own pixels, around its pivot. A material gives all but the texture.
    void AddSprite(const Sprite& sprite, const Matrix& toWorld, Color color = {}, const Material* material = nullptr);

    /// Applies to what is added from now on.
    void SetClip(const ViewArea& area) { clip = area; }

    const Matrix& WorldToView() const { return worldToView; }
    std::span<const ScreenVertex> Vertices() const { return screenVertices; }
    std::span<const DrawCall> Calls() const { return calls; }
    /// Roughly how many times over the triangles fill the view.
    float Overdraw() const;

private:
    void AddShape(const Material& material, const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                  std::span<const int> triangles, const Matrix& toWorld);
    DrawCall& CallFor(const DrawState& state, const ViewArea& area);

    Matrix worldToView;
    ViewArea clip;
    std::vector<ScreenVertex> screenVertices;
    std::vector<DrawCall> calls;
};
