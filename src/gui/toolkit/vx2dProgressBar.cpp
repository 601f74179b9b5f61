/*
 * Draws the filled share of a sprite, sliced to the given dimensions or cut from the whole
 * picture. LateUpdate rebuilds while `changed` is set, and Geometry clears it, so a rebuild from
 * elsewhere settles it too.
 */
#include "gui/toolkit/vx2dProgressBar.h"

REGISTER(vx2dProgressBar)

void vx2dProgressBar::LateUpdate() {
    if (changed) UpdateGeometry();
}

SpriteGeometry vx2dProgressBar::Geometry() {
    changed = false;
    const Sprite& picture = *CurrentSprite();
    if (dimensions && IsLinear() && Collection()) {
        return SpriteGeometry::Sliced(picture, FilledPart(DrawnRect(), fillDirection, SnappedFill(), invert),
                                      Collection()->GetSliceBordersForSrite(SpriteId()), false);
    }

    SpriteGeometry geometry = SpriteGeometry::Filled(picture, fillDirection, SnappedFill(), invert);
    if (rotated) {
        for (Vector2& uv : geometry.uvs) {
            const Vector2 share = (uv - picture.uv.Min()) / picture.uv.Size();
            // Turns the coordinates by a quarter within the sprite's own part of the atlas: share
            // (0.25, 0) becomes (1, 0.25).
            uv = picture.uv.Min() + Vector2(1 - share.y, share.x) * picture.uv.Size();
        }
    }
    return geometry;
}

Rect vx2dProgressBar::DrawnRect() const {
    return dimensions ? Rect::Around({}, *dimensions) : vx2dSprite::DrawnRect();
}

Vector3 vx2dProgressBar::SnapVertex(Vector3 vertex) const {
    return IsLinear() ? RoundVertex(vertex) : FloorVertex(vertex);
}

float vx2dProgressBar::SnappedFill() const {
    const float length = fillDirection == FillDirection::Horizontal ? DrawnRect().width : DrawnRect().height;
    if (IsRoundShiftDisabled() || !IsLinear() || length <= 0) return fillAmount;
    // Ends the bar on a whole pixel: 0.37 of 10 gives 0.3, or 0.4 when inverted.
    return (invert ? std::ceil(fillAmount * length) : std::floor(fillAmount * length)) / length;
}
