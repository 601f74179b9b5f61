#pragma once

#include <vector>

#include "engine/core/Math.h"

struct Sprite;

enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
ENUM(FillDirection, Horizontal, Vertical, Radial90, Radial180, Radial360)

/// What a horizontal or vertical fill covers.
Rect FilledPart(const Rect& whole, FillDirection direction, float amount, bool invert);

/// Where a sprite is cut into nine, as shares of its width and height.
struct vx2dSliceBorders {
    float borderTop = 0.5f;
    float borderBottom = 0.5f;
    float borderLeft = 0.5f;
    float borderRight = 0.5f;

    RECORD(vx2dSliceBorders, borderTop, borderBottom, borderLeft, borderRight)
};

/// The triangles that show a sprite in one of the toolkit's ways, in the sprite's own pixels.
struct SpriteGeometry {
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;

    static SpriteGeometry Plain(const Sprite& sprite);
    /// The corners keep their size, unless `area` is too small for them, and the rest is stretched.
    static SpriteGeometry Sliced(const Sprite& sprite, const Rect& area, const vx2dSliceBorders& borders,
                                 bool borderOnly);
    /// Repeated from the bottom left; the last column and row are cut short.
    static SpriteGeometry Tiled(const Sprite& sprite, const Rect& area);
    /// Filled rightward, downward or clockwise; the other way round when inverted.
    static SpriteGeometry Filled(const Sprite& sprite, FillDirection direction, float amount, bool invert);

    /// Skips an empty area.
    void AddQuad(const Rect& area, const Rect& uv);
};
