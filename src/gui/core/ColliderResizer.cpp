/*
 * Sizes a box collider from the cell rectangle that a layout pass reports, with a fixed depth of
 * 1. An assigned collider wins over the object's own; with neither, an error is logged.
 */
#include "gui/core/ColliderResizer.h"

#include "engine/physics/BoxCollider.h"
#include "frame/app/CustomDebug.h"

REGISTER(ColliderResizer)

void ColliderResizer::RepositionForCell(const LayoutCellInfo& info) {
    if (BoxCollider* collider = settedCollider ? settedCollider.Get() : GetComponent<BoxCollider>()) {
        collider->SetSize({info.cellRect.width * xCoof, info.cellRect.height * yCoof, 1});
    } else {
        CustomDebug::LogError("Collider not set !");
    }
}
