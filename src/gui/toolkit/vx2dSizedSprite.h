#pragma once

#include "gui/toolkit/Anchor.h"
#include "gui/toolkit/vx2dBaseSprite.h"

/// The base of the sprites that cover a rectangle of any size. In a layout cell they take its size, unless theirs is
/// locked.
class vx2dSizedSprite : public vx2dBaseSprite, public ILayoutCellHandler {
public:
    /// In the sprite's pixels, before its scale.
    Vector2 Dimensions() const { return dimensions; }
    void SetDimensions(Vector2 value);
    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor value);

    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    Rect DrawnRect() const override { return AnchoredRect(anchor, dimensions); }
    Rect UntrimmedRect() const override { return DrawnRect(); }

private:
    Vector2 dimensions{50, 50};
    Anchor anchor = Anchor::MiddleCenter;

    COMPONENT(vx2dSizedSprite, vx2dBaseSprite, dimensions, anchor)
};
