/*
 * Each setter rebuilds the geometry and then the collider, but only when the value really changes.
 */
#include "gui/toolkit/vx2dSizedSprite.h"

REGISTER(vx2dSizedSprite)

void vx2dSizedSprite::SetDimensions(Vector2 value) {
    if (std::exchange(dimensions, value) == value) return;
    UpdateGeometry();
    UpdateCollider();
}

void vx2dSizedSprite::SetAnchor(Anchor value) {
    if (std::exchange(anchor, value) == value) return;
    UpdateGeometry();
    UpdateCollider();
}

void vx2dSizedSprite::RepositionForCell(const LayoutCellInfo& info) {
    if (AlignIfSizeLocked(info) || Scale().x == 0 || Scale().y == 0) return;
    // Dimensions exclude the scale, so a cell 200 wide at scale 2 gives 100.
    SetDimensions(info.cellRect.Size() / Vector2(Scale()));
}
