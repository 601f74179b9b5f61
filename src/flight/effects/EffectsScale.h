#pragma once

#include "engine/scene/Scene.h"

/// Adapts the particles and trails on and below its object to the screen's density, once for each copy.
class EffectsScale final : public Component {
    void Start() override;

    bool isGUIEffect = true;  ///< Also undoes the GUI's scale.
    bool isChildPositionScale = false;

    COMPONENT(EffectsScale, Component, isGUIEffect, isChildPositionScale)
};
