#pragma once

#include "gui/toolkit/vx2dBaseSprite.h"

/// The plain sprite. In a layout cell it is stretched to fill it, unless its size is locked.
class vx2dSprite : public vx2dBaseSprite, public ILayoutCellHandler {
public:
    /// A copy of the sprite leaps at the viewer and fades.
    static void PlaySpriteToFaceAnimation(const vx2dSprite& original, Color tint = Color::White());

    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    SpriteGeometry Geometry() override { return SpriteGeometry::Plain(*CurrentSprite()); }

private:
    COMPONENT(vx2dSprite, vx2dBaseSprite)
};
