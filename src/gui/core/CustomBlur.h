#pragma once

#include "engine/scene/Scene.h"

class Material;
class vx2dSprite;

/// A full-screen blur that is only there on devices on which the game manager allows it.
class CustomBlur final : public Component {
private:
    void Start() override;

    Ref<vx2dSprite> blurSprite;
    std::shared_ptr<Material> blurMaterial;

    COMPONENT(CustomBlur, Component, blurSprite, blurMaterial)
};
