/*
 * Resizes a cell step by step and then updates the layouter, which must see the new size.
 */
#include "gui/tween/TweenGUICellSize.h"

#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"

REGISTER(TweenGUICellSize)

void TweenGUICellSize::SetTarget(GUILayoutCell* cell) {
    target = cell;
    // Cleared because FindLayouter keeps a layouter that is already set.
    targetCellLayouter = nullptr;
    FindLayouter();
}

void TweenGUICellSize::Awake() {
    Tweener::Awake();
    FindLayouter();
}

void TweenGUICellSize::FindLayouter() {
    const Transform* parent = target ? target->GetTransform().Parent() : nullptr;
    if (parent && !targetCellLayouter) targetCellLayouter = parent->GetComponent<GUILayouter>();
}

void TweenGUICellSize::TweenUpdateRuntime(float value, bool) {
    // Unclamped, so a curve may overshoot: 10 to 20 at 1.1 gives 21.
    if (target) target->SetSizeValue(LerpUnclamped(beginSize, endSize, value));
    if (targetCellLayouter) targetCellLayouter->UpdateLayout();
}
