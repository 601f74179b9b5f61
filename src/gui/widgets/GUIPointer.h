#pragma once

#include "engine/scene/Scene.h"

class vx2dSprite;

/// The dot that stands for one page of a carousel.
class GUIPointer final : public Component {
public:
    void SetState(bool isActive);

private:
    Ref<vx2dSprite> pointerSprite;
    Color activeColor;
    Color inactiveColor;

    COMPONENT(GUIPointer, Component, pointerSprite, activeColor, inactiveColor)
};
