#pragma once

#include "engine/scene/Scene.h"
#include "gui/toolkit/Anchor.h"

class vx2dBaseSprite;

/// Places and sizes a part by a sprite's rectangle when it is enabled, so that a template works at any size: the ribbon
/// on a panel, the label on a button.
class GUIPin final : public Component {
private:
    void OnEnable() override { Apply(); }
    void Apply();

    Ref<vx2dBaseSprite> target;    ///< None: the parent's sprite.
    std::optional<Anchor> anchor;  ///< The point of the target to sit on; none leaves the position alone.
    Vector2 offset;
    std::optional<float> margin;  ///< Makes this object's sprite or label that much narrower on each side.

    COMPONENT(GUIPin, Component, target, anchor, offset, margin)
};
