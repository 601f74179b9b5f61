/*
 * Waits for delayFade, shows the picture if there is one, and then loads the main scene, whether
 * or not a picture was found.
 */
#include "screens/splash/SplashScreen.h"

#include "gui/toolkit/vx2dSpriteFromTexture.h"
#include "platform/media/QvSplashManager.h"

REGISTER(SplashScreen)

void SplashScreen::Start() {
    StartRoutine(ShowAndLoad());
}

Routine SplashScreen::ShowAndLoad() {
    co_await Seconds(delayFade);

    if (const auto data = QvSplashManager::GetSplashData(useLandscapeOrientation); data.texture) {
        imageNormal->Create(data.texture);
        imageNormal->GetTransform().SetLocalScale(Vector3(1 / data.pixelsPerMeter));
        // Switched on last, once it has its texture and size.
        imageNormal->GetObject().SetActive(true);
    }
    if (!nameMainScene.empty()) Scene::Load(nameMainScene);
}
