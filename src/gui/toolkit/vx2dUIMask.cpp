/*
 * Cuts a window around the object's anchor: Build sets the clip area and, if asked, a collider of
 * the same size, so visible and touchable parts agree.
 */
#include "gui/toolkit/vx2dUIMask.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/ClipRect.h"

REGISTER(vx2dUIMask)

void vx2dUIMask::Build() {
    const Rect area = AnchoredRect(anchor, size);
    GetObject().GetOrAddComponent<ClipRect>().SetArea(area);
    if (!createBoxCollider) return;

    BoxCollider& collider = GetObject().GetOrAddComponent<BoxCollider>();
    collider.SetCenter({area.Center(), depth});
    collider.SetSize({size, 1});
}

void vx2dUIMask::RepositionForCell(const LayoutCellInfo& info) {
    size = info.cellRect.Size();
    Build();
}
