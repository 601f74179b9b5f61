#pragma once

#include "gui/core/GUILayoutCell.h"

/// A spacer that keeps the interface out of a screen's notch, and collapses where there is none.
class GUIIPhoneXCell final : public GUILayoutCell {
private:
    void Awake() override;

    COMPONENT(GUIIPhoneXCell, GUILayoutCell)
};
