/*
 * Fits a box collider to a cell at each layout pass, and does nothing when there is no collider.
 */
#include "gui/core/GUICellColliderSetter.h"

#include "engine/physics/BoxCollider.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/ScreenDimensions.h"

REGISTER(GUICellColliderSetter)

void GUICellColliderSetter::RepositionForCell(const LayoutCellInfo& info) {
    BoxCollider* collider = settedCollider ? settedCollider.Get() : GetComponent<BoxCollider>();
    if (!collider) return;

    if (rePositionPlace) {
        const Vector2 pixels = rePositionPlace->GetTransform().Position() - GetTransform().Position();
        // Scales the offset between the two objects: if Screen::Size() is twice
        // ScreenDimensions::Size(), 100 becomes 50.
        collider->SetCenter({pixels / (Screen::Size() / ScreenDimensions::Size()), 0});
    }
    // The other cell's last received rectangle is used, not the one being reported now.
    const Rect& area = rePositionPlace ? rePositionPlace->ReceivedRect() : info.cellRect;
    collider->SetSize({area.Size() * sizeMultiplier, 1});
}
