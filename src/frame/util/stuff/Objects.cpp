/*
 * Fits a layout cell to its text in a routine that first waits for the end of the frame. Both
 * references are taken by value, so the routine still holds them after the wait.
 */
#include "frame/util/stuff/Objects.h"

#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/toolkit/vx2dTextMesh.h"

namespace StuffUtility {

Routine FixedCellByText(Ref<GUILayoutCell> cell, Ref<vx2dTextMesh> textMesh) {
    co_await EndOfFrame();
    if (!textMesh) textMesh = cell->GetObject().GetComponentInChildren<vx2dTextMesh>();
    cell->SetFixedSizeValue(textMesh->GetEstimatedMeshBoundsForString(textMesh->Text()).size.x);

    if (auto* layouter = cell->GetObject().GetComponentInParent<GUILayouter>()) {
        // Starts from the rectangle last received, so that only the width changes.
        Rect area = cell->ReceivedRect();
        area.width = cell->SizeValue();
        cell->Reposition(layouter->GetType(), area);
        layouter->UpdateLayout();
    }
}

}  // namespace StuffUtility
