/*
 * Builds the vertices, texture coordinates and triangles for showing a sprite plain, sliced, tiled
 * or filled. Sliced, Tiled and the straight fills cut the sprite into source and target rectangles
 * and hand them to AddPart, which clips them to what the atlas kept and adds a quad. Radial fills
 * go to Fan, which lays triangles around a pivot instead.
 */
#include "gui/toolkit/SpriteGeometry.h"

#include <array>

#include "engine/render/Sprite.h"

namespace {

/// The texture coordinate of a point of the sprite.
Vector2 UvAt(const Sprite& sprite, Vector2 point) {
    return sprite.uv.Min() + (point - sprite.area.Min()) / sprite.area.Size() * sprite.uv.Size();
}

/// Shows the part `source` of the sprite in `target`, leaving out what was trimmed off in the atlas.
void AddPart(SpriteGeometry& geometry, const Sprite& sprite, const Rect& source, const Rect& target) {
    const Vector2 min = glm::max(source.Min(), sprite.area.Min());
    const Vector2 max = glm::min(source.Max(), sprite.area.Max());
    // Equal bounds pass, because a slice of no width is still stretched over its target.
    if (min.x > max.x || min.y > max.y) return;

    Vector2 targetMin = target.Min();
    Vector2 targetMax = target.Max();
    for (int axis = 0; axis < 2; ++axis) {
        // Where two slices meet, the part is a line, which is stretched over all of the target.
        if (source.Size()[axis] <= 0) continue;
        // What was trimmed from the source is taken off the target in proportion. If the source
        // spans 0 to 10, the sprite starts at 2 and the target spans 0 to 30, the stretch is 3 and
        // the quad starts at 6.
        const float stretch = target.Size()[axis] / source.Size()[axis];
        targetMin[axis] += (min - source.Min())[axis] * stretch;
        targetMax[axis] -= (source.Max() - max)[axis] * stretch;
    }
    geometry.AddQuad(Rect::Between(targetMin, targetMax), Rect::Between(UvAt(sprite, min), UvAt(sprite, max)));
}

/// The four lines that cut a rectangle into nine, each as its x and y. Borders that overlap shrink to meet.
std::array<Vector2, 4> Cuts(const Rect& area, Vector2 low, Vector2 high) {
    // Borders of 80 and 80 in a width of 100 give 100 / 160 = 0.625, so both cuts land at 50. The
    // tiny lower bound avoids dividing by zero when there are no borders.
    const Vector2 fit = glm::min(area.Size() / glm::max(low + high, 1e-6f), 1.0f);
    const Vector2 first = area.Min() + low * fit;
    // The max keeps the third cut from falling below the second through float rounding.
    return {area.Min(), first, glm::max(first, area.Max() - high * fit), area.Max()};
}

/// A sweep across the unit square. Angles run clockwise from straight up.
struct Sweep {
    Vector2 pivot;
    Vector2 reach;
    float start;
    float angle;

    Vector2 EdgeAt(float degrees) const {
        const Vector2 direction = Rotated({0, 1}, -degrees);
        // Dividing by the larger component moves the point from the circle to the square's edge:
        // at 45 degrees both become 1, which is a corner.
        return pivot + reach * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    }
};

// Radial90 turns about the lower left corner from up to right, Radial180 about the middle of the
// bottom from left to right, and the rest about the centre, all the way round.
Sweep SweepOf(FillDirection direction) {
    if (direction == FillDirection::Radial90) return {{0, 0}, {1, 1}, 0, 90};
    if (direction == FillDirection::Radial180) return {{0.5f, 0}, {0.5f, 1}, -90, 180};
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, 0, 360};
}

SpriteGeometry Fan(const Sprite& sprite, const Sweep& sweep, float amount, bool invert) {
    constexpr float SmallestFill = 0.001f;
    constexpr float CornerToSide = 45;

    SpriteGeometry geometry;
    if (amount < SmallestFill) return geometry;

    const auto add = [&](Vector2 share) {
        geometry.positions.push_back(sprite.area.Min() + share * sprite.area.Size());
        geometry.uvs.push_back(UvAt(sprite, geometry.positions.back()));
    };
    const float swept = sweep.angle * amount;
    add(sweep.pivot);
    // A point at each 45 degrees catches every corner, and between them the edge is straight. A
    // full circle at 0.4 sweeps 144 degrees, so the points lie at 0, 45, 90, 135 and 144.
    for (int step = 0; step <= CeilToInt(swept / CornerToSide); ++step) {
        const float angle = std::min(static_cast<float>(step) * CornerToSide, swept);
        // Inverted, the sweep starts at its far end and runs back.
        add(sweep.EdgeAt(sweep.start + (invert ? sweep.angle - angle : angle)));
        // Vertex 0 is the pivot and the edge point of a step is vertex step + 1, so each triangle
        // joins the previous edge point to the new one.
        if (step > 0) geometry.triangles.insert(geometry.triangles.end(), {0, step, step + 1});
    }
    return geometry;
}

}  // namespace

void SpriteGeometry::AddQuad(const Rect& area, const Rect& uv) {
    if (area.width <= 0 || area.height <= 0) return;

    // Indices count from the vertices already there, so quads can be added one after another.
    const int first = static_cast<int>(positions.size());
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        positions.push_back(area.Min() + area.Size() * corner);
        uvs.push_back(uv.Min() + uv.Size() * corner);
    }
    // Both triangles share the diagonal from lower right to upper left and wind the same way.
    for (const int index : {0, 1, 2, 2, 1, 3}) triangles.push_back(first + index);
}

SpriteGeometry SpriteGeometry::Plain(const Sprite& sprite) {
    SpriteGeometry geometry;
    geometry.AddQuad(sprite.area, sprite.uv);
    return geometry;
}

SpriteGeometry SpriteGeometry::Sliced(const Sprite& sprite, const Rect& area, const vx2dSliceBorders& borders,
                                      bool borderOnly) {
    // Borders are shares of the untrimmed size, so trimming doesn't shift the cuts. The same pixel
    // widths cut source and target, which is what keeps the corners unscaled.
    const Vector2 low = sprite.untrimmed.Size() * Vector2(borders.borderLeft, borders.borderBottom);
    const Vector2 high = sprite.untrimmed.Size() * Vector2(borders.borderRight, borders.borderTop);
    const auto source = Cuts(sprite.untrimmed, low, high);
    const auto target = Cuts(area, low, high);

    SpriteGeometry geometry;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (borderOnly && row == 1 && column == 1) continue;
            const auto part = [&](const std::array<Vector2, 4>& cuts) {
                return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            };
            AddPart(geometry, sprite, part(source), part(target));
        }
    }
    return geometry;
}

SpriteGeometry SpriteGeometry::Tiled(const Sprite& sprite, const Rect& area) {
    SpriteGeometry geometry;
    const Rect& tile = sprite.untrimmed;
    for (int row = 0; row < CeilToInt(area.height / tile.height); ++row) {
        for (int column = 0; column < CeilToInt(area.width / tile.width); ++column) {
            const Vector2 corner = area.Min() + Vector2(column, row) * tile.Size();
            // Source and target shrink together, so the last tile is cut, not squeezed: an area
            // 250 wide with tiles of 100 ends in one of 50.
            const Vector2 size = glm::min(tile.Size(), area.Max() - corner);
            AddPart(geometry, sprite, {tile.x, tile.y, size.x, size.y}, {corner.x, corner.y, size.x, size.y});
        }
    }
    return geometry;
}

SpriteGeometry SpriteGeometry::Filled(const Sprite& sprite, FillDirection direction, float amount, bool invert) {
    // Depends on the enum listing the radial directions after Vertical.
    if (direction > FillDirection::Vertical) return Fan(sprite, SweepOf(direction), amount, invert);

    SpriteGeometry geometry;
    // The same rectangle is source and target, so the picture is uncovered, not stretched.
    const Rect part = FilledPart(sprite.area, direction, amount, invert);
    AddPart(geometry, sprite, part, part);
    return geometry;
}

// Treats whatever isn't Horizontal as vertical, so radial directions must not get here. At 0.3 a
// width of 100 keeps its left 30, or inverted its right 30, starting at 70.
Rect FilledPart(const Rect& whole, FillDirection direction, float amount, bool invert) {
    Rect part = whole;
    if (direction == FillDirection::Horizontal) {
        part.width *= amount;
        if (invert) part.x = whole.Max().x - part.width;
    } else {
        part.height *= amount;
        // y points up, so filling downward means keeping the top edge in place.
        if (!invert) part.y = whole.Max().y - part.height;
    }
    return part;
}
