#pragma once

#include "gui/toolkit/vx2dSizedSprite.h"

/// A sprite cut into nine, so that it stretches without distorting its corners.
class vx2dSlicedSprite final : public vx2dSizedSprite {
public:
    bool BorderOnly() const { return borderOnly; }
    void SetBorderOnly(bool value);
    vx2dSliceBorders Borders();

private:
    SpriteGeometry Geometry() override;

    bool borderOnly = false;  ///< Leaves out the middle.

    COMPONENT(vx2dSlicedSprite, vx2dSizedSprite, borderOnly)
};
