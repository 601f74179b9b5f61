/*
 * Reads a sprite's bounds, then derives this object's position and width from them. A pin on that
 * sprite's own object is applied first, and so on outwards.
 */
#include "gui/widgets/GUIPin.h"

#include "gui/toolkit/vx2dSizedSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"

REGISTER(GUIPin)

void GUIPin::Apply() {
    Transform& transform = GetTransform();
    const vx2dBaseSprite* frame = target ? target.Get() : transform.Parent()->GetComponent<vx2dBaseSprite>();
    if (!frame) return;
    // Children are enabled before their parent, which may not have its size yet.
    if (auto* outer = frame->GetComponent<GUIPin>()) outer->Apply();

    const Bounds bounds = frame->GetUntrimmedBounds();
    if (anchor) {
        // For a 100 by 40 sprite centred on its origin, the upper right point is (-50, -20) -
        // (-100, -40) = (50, 20).
        const Vector2 point = Vector2(bounds.Min()) - AnchoredRect(*anchor, bounds.size).Min();
        transform.SetLocalPosition({point + offset, transform.LocalPosition().z});
    }
    if (!margin) return;

    const float width = bounds.size.x - 2 * *margin;
    if (auto* sprite = GetComponent<vx2dSizedSprite>()) sprite->SetDimensions({width, sprite->Dimensions().y});
    if (auto* label = GetComponent<vx2dTextMesh>()) label->SetMaxTextLength(width);
}
