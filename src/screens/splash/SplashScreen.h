#pragma once

#include "engine/scene/Scene.h"

class vx2dSpriteFromTexture;

/// The whole of the first scene: puts up the loader picture that suits the screen, then asks for the main scene.
class SplashScreen final : public Component {
private:
    void Start() override;
    Routine ShowAndLoad();

    Ref<vx2dSpriteFromTexture> imageNormal;  ///< Before a camera that has a unit for each pixel.
    float delayFade = 0;
    std::string nameMainScene;  ///< Empty: the picture stays.
    bool useLandscapeOrientation = false;

    COMPONENT(SplashScreen, Component, imageNormal, delayFade, nameMainScene, useLandscapeOrientation)
};
