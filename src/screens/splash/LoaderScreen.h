#pragma once

#include "gui/core/GUIScreen.h"

class Texture;
class vx2dSpriteFromTexture;

/// Covers the main scene with the splash picture until the game has loaded, then fades out and destroys itself.
class LoaderScreen final : public GUIScreen {
public:
    using GUIScreen::Hide;
    using GUIScreen::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;
    void Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void LoadPicture();
    void GameManager_OnGameLoaded();

    Ref<vx2dSpriteFromTexture> loaderSprite;
    Ref<Transform> scaleTransform;
    float fadeOutDuration = 0.2f;
    std::shared_ptr<Texture> loadedTexture;

    COMPONENT(LoaderScreen, GUIScreen, loaderSprite, scaleTransform, fadeOutDuration)
};
