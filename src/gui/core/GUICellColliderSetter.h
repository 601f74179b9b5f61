#pragma once

#include "engine/scene/Scene.h"
#include "gui/core/ILayoutCellHandler.h"

class BoxCollider;
class GUILayoutCell;

/// Makes a touch box cover its layout cell, or another one.
class GUICellColliderSetter final : public Component, public ILayoutCellHandler {
public:
    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    Ref<GUILayoutCell> rePositionPlace;  ///< The other cell.
    Ref<BoxCollider> settedCollider;     ///< None: the one on this object.
    float sizeMultiplier = 1;

    COMPONENT(GUICellColliderSetter, Component, rePositionPlace, settedCollider, sizeMultiplier)
};
