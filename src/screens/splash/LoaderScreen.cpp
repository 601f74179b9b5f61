/*
 * Fetches the splash picture when shown, sizes it to cover the screen, and unloads it once hiding
 * has ended. GameManager's OnGameLoaded starts the hiding, whose completion destroys the whole
 * object.
 */
#include "screens/splash/LoaderScreen.h"

#include "frame/app/GameManager.h"
#include "gui/core/ScreenDimensions.h"
#include "gui/toolkit/vx2dSpriteFromTexture.h"
#include "gui/tween/Tweener.h"
#include "platform/media/QvSplashManager.h"

REGISTER(LoaderScreen)

void LoaderScreen::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    if (!loadedTexture) LoadPicture();
    GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void LoaderScreen::Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    for (const TweenData& entry : TweensData()) entry.tween->duration = fadeOutDuration;
    const auto finish = [this, onFinished] {
        // The texture goes first because onFinished may destroy this screen. Emptying
        // loadedTexture also keeps a second Hide from unloading it again and lets a later Show
        // load it afresh.
        if (std::exchange(loadedTexture, nullptr)) QvSplashManager::UnloadTexture(loaderSprite.Get());
        onFinished(*this);
    };
    GUIScreen::Hide(finish, immediately, delay, callInvokes);
}

void LoaderScreen::OnEnable() {
    Listen(GameManager::OnGameLoaded, &LoaderScreen::GameManager_OnGameLoaded);
}

void LoaderScreen::LoadPicture() {
    const QvSplashManager::SplashData data = QvSplashManager::GetSplashData(false);
    loadedTexture = data.texture;
    if (!loadedTexture) return;
    loaderSprite->Create(loadedTexture);

    Vector2 size(loadedTexture->Width(), loadedTexture->Height());
    if (data.needRotate) {
        loaderSprite->GetTransform().SetLocalRotation(FromAngle(90));
        std::swap(size.x, size.y);
    }
    // The larger ratio covers the screen and lets the rest overhang: a 1000 by 1000 picture on a
    // 1000 by 2000 screen gives ratios 1 and 2, so 2.
    const Vector2 fit = ScreenDimensions::Size() / size;
    scaleTransform->SetLocalScale(Vector3(std::max(fit.x, fit.y)));
}

void LoaderScreen::GameManager_OnGameLoaded() {
    Hide([](GUIControl& loader) { Destroy(loader.GetObject()); });
}
