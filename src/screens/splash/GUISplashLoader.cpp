/*
 * Creates the loader picture in Awake, scales it in Start, and later fades and destroys it. The
 * fade can be asked for now or after a delay, and both ways end in Fade, which gives up
 * splashSprite once the tween is done. From then on the null splashSprite makes Clear and further
 * calls of Fade do nothing.
 */
#include "screens/splash/GUISplashLoader.h"

#include "engine/render/Camera.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dSpriteFromTexture.h"
#include "gui/tween/TweenColor.h"
#include "platform/media/QvSplashManager.h"

REGISTER(GUISplashLoader)

namespace {

constexpr float SecondsBeforeFade = 3.9f;

const Transform& RootOf(const Transform& transform) {
    return transform.Parent() ? RootOf(*transform.Parent()) : transform;
}

}  // namespace

void GUISplashLoader::FadeSplash(Callback<> onFaded) {
    callback = std::move(onFaded);
    ForceStop();
}

void GUISplashLoader::ForceStop() {
    // A delayed fade may still be waiting, and would start a second one.
    StopAllRoutines();
    Fade(callback);
}

Routine GUISplashLoader::FadeSplashAfterDelay(Callback<> onFaded) {
    co_await RealSeconds(SecondsBeforeFade);
    Fade(std::move(onFaded));
}

void GUISplashLoader::Clear() {
    if (splashSprite) splashSprite->Clear();
}

void GUISplashLoader::Awake() {
    const QvSplashManager::SplashData data = QvSplashManager::GetSplashData(useLandscapeOrientation);
    if (!data.texture) return;
    splashSprite->Create(data.texture);
    if (data.needRotate) splashSprite->GetTransform().SetLocalRotation(FromAngle(90));

    // Dividing by the root's scale cancels it: 100 pixels per metre under a root scaled to 0.5
    // give 1 / 100 / 0.5 = 0.02.
    splashSprite->SetScale(Vector3(1 / data.pixelsPerMeter / RootOf(GetTransform()).LocalScale().x));
    splashSprite->SetSortingLayer(sortingLayerID);
}

void GUISplashLoader::Start() {
    if (!splashSprite) return;
    splashSprite->GetTransform().SetLocalScale(Vector3(GUIManager::GuiScale()));
    Camera::OnDrawNow();
}

void GUISplashLoader::Fade(Callback<> onFaded) {
    if (!splashSprite || !splashSprite->CurrentSprite()) return;
    TweenColor& fade = TweenColor::SetColor(splashSprite->GetObject(), {1, 1, 1, 0}, fadeTime);
    fade.ignoreTimeScale = true;
    fade.SetOnFinishedDelegate(Bind(this, [this, onFaded] {
        SceneObject& picture = std::exchange(splashSprite, nullptr)->GetObject();
        picture.SetActive(false);
        Destroy(picture);
        onFaded();
    }));
}
