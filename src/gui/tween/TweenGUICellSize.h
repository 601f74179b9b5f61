#pragma once

#include "gui/tween/Tweener.h"

class GUILayoutCell;
class GUILayouter;

/// Grows or shrinks a layout cell, and has its neighbours make room.
class TweenGUICellSize final : public Tweener {
public:
    void SetTarget(GUILayoutCell* cell);

    float beginSize = 0;
    float endSize = 0;

private:
    void Awake() override;
    void FindLayouter();
    void TweenUpdateRuntime(float value, bool isFinished) override;

    Ref<GUILayoutCell> target;
    Ref<GUILayouter> targetCellLayouter;  ///< None: the one on the cell's parent.

    COMPONENT(TweenGUICellSize, Tweener, beginSize, endSize, target, targetCellLayouter)
};
