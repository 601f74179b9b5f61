#pragma once

#include "gui/toolkit/vx2dUIScrollView.h"

/// A wheel picker: a scroll view without ends.
class CircleScrollView final : public vx2dUIScrollView {
private:
    Range Limits() const override;

    COMPONENT(CircleScrollView, vx2dUIScrollView)
};
