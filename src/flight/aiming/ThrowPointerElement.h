#pragma once

#include "engine/scene/Scene.h"

class vx2dSprite;

/// One dot of an aiming arrow.
class ThrowPointerElement final : public Component {
public:
    vx2dSprite& ElementSprite() const { return *elementSprite; }

private:
    Ref<vx2dSprite> elementSprite;

    COMPONENT(ThrowPointerElement, Component, elementSprite)
};
