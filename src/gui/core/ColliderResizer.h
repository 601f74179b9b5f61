#pragma once

#include "engine/scene/Scene.h"
#include "gui/core/ILayoutCellHandler.h"

class BoxCollider;

/// Makes a touch box a multiple of its layout cell's width and height.
class ColliderResizer final : public Component, public ILayoutCellHandler {
public:
    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    float xCoof = 1;
    float yCoof = 1;
    Ref<BoxCollider> settedCollider;  ///< None: the one on this object.

    COMPONENT(ColliderResizer, Component, xCoof, yCoof, settedCollider)
};
