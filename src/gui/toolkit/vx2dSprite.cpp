#include "gui/toolkit/vx2dSprite.h"

REGISTER(vx2dSprite)

void vx2dSprite::RepositionForCell(const LayoutCellInfo& info) {
    if (AlignIfSizeLocked(info) || !CurrentSprite()) return;

    SetScale(Vector3(1));
    SetScale({info.cellRect.Size() / Vector2(GetUntrimmedBounds().size), 1});
    GetTransform().SetLocalPosition({0, 0, GetTransform().LocalPosition().z});
}
