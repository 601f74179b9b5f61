#pragma once

#include "engine/scene/Scene.h"
#include "gui/core/ILayoutCellHandler.h"

class vx2dBaseSprite;
class vx2dUIScrollView;

/// Slides a sprite between two markers to show how far a list is scrolled. It measures its track when laid out.
class SimpleScrollBar final : public Component, public ILayoutCellHandler {
public:
    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    void OnEnable() override;
    void UpdateBar();

    Ref<vx2dUIScrollView> scrollView;
    Ref<Transform> beginTransform;
    Ref<Transform> endTransform;
    Ref<vx2dBaseSprite> barSprite;  ///< Its width lies along the track.
    bool isInversed = false;        ///< Set it for a vertical list.

    Vector3 directionVector{1, 0, 0};
    float scrollLength = 0;
    float barHalfSize = 0;

    COMPONENT(SimpleScrollBar, Component, scrollView, beginTransform, endTransform, barSprite, isInversed)
};
