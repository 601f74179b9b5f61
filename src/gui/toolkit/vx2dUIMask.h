#pragma once

#include "engine/scene/Scene.h"
#include "gui/core/ILayoutCellHandler.h"
#include "gui/toolkit/Anchor.h"

/// A window: what lies below this object can only be seen and touched inside it.
class vx2dUIMask final : public Component, public ILayoutCellHandler {
public:
    Vector2 size{1, 1};  ///< Call Build after changing it.

    void Build();
    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    void Awake() override { Build(); }

    Anchor anchor = Anchor::MiddleCenter;
    float depth = 0;  ///< The z of the collider.
    bool createBoxCollider = false;

    COMPONENT(vx2dUIMask, Component, size, anchor, depth, createBoxCollider)
};
