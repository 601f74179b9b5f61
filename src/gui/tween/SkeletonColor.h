#pragma once

#include "engine/scene/Scene.h"
#include "gui/tween/ITweenColor.h"

/// Lets a TweenColor tint the skeleton on this object.
class SkeletonColor final : public Component, public ITweenColor {
public:
    /// White without a skeleton.
    Color GetColor() const override;
    void SetColor(Color color) override;

    COMPONENT(SkeletonColor, Component)
};
