#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

class vx2dSpriteFromTexture;

/// Shows the loader picture in the GUI, from before the first frame until it is told to fade. Fades run in real time.
class GUISplashLoader final : public Component {
public:
    /// `onFaded` runs when the picture is gone; not if it is gone already.
    void FadeSplash(Callback<> onFaded);
    void ForceStop();
    Routine FadeSplashAfterDelay(Callback<> onFaded);
    void Clear();

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }
    void Fade(Callback<> onFaded);

    SortingLayer sortingLayerID;
    float fadeTime = 0;
    bool useLandscapeOrientation = false;
    Ref<vx2dSpriteFromTexture> splashSprite;
    Callback<> callback;

    COMPONENT(GUISplashLoader, Component, sortingLayerID, fadeTime, useLandscapeOrientation, splashSprite)
};
