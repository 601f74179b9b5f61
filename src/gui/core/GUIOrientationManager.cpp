/*
 * Turns a change of device or screen orientation into one notification. Each frame the current
 * orientation is compared with the last one seen, and a change that counts leads to RotateTo. That
 * matches the design size and stores the rotation before raising the event, so listeners read the
 * new values.
 */
#include "gui/core/GUIOrientationManager.h"

#include "gui/core/SizeHelperSettings.h"

REGISTER(GUIOrientationManager)

GUILayouterRotationType GUIOrientationManager::CurrentRotationType() {
    using enum GUILayouterRotationType;
    // Both means undecided here. The answer is stored, and a square screen counts as Portrait.
    if (currentRotationType == Both) currentRotationType = Screen::Height < Screen::Width ? Landscape : Portrait;
    return currentRotationType;
}

void GUIOrientationManager::Awake() {
    SingletonBehaviour::Awake();
    CheckOrientation();
}

void GUIOrientationManager::CheckOrientation() {
    const bool turnsByItself = Screen::autorotateToLandscapeLeft || Screen::autorotateToLandscapeRight ||
                               Screen::autorotateToPortrait || Screen::autorotateToPortraitUpsideDown;
    turnsByItself ? FollowDevice() : FollowScreen();
}

void GUIOrientationManager::FollowDevice() {
    using enum DeviceOrientation;
    const DeviceOrientation held = Screen::deviceOrientation;
    // The new value is stored even if no branch below accepts it; the previous rotation then
    // stays.
    if (std::exchange(lastDeviceOrientation, held) == held) return;

    if ((held == LandscapeLeft && Screen::autorotateToLandscapeLeft) ||
        (held == LandscapeRight && Screen::autorotateToLandscapeRight)) {
        RotateToLandscape();
    } else if ((held == Portrait && Screen::autorotateToPortrait) ||
               (held == PortraitUpsideDown && Screen::autorotateToPortraitUpsideDown)) {
        RotateToPortrait();
    }
}

void GUIOrientationManager::FollowScreen() {
    using enum ScreenOrientation;
    const ScreenOrientation shown = Screen::orientation;
    if (std::exchange(lastScreenOrientation, shown) == shown) return;

    if (shown == LandscapeLeft || shown == LandscapeRight) {
        RotateToLandscape();
    } else if (shown == Portrait || shown == PortraitUpsideDown) {
        RotateToPortrait();
    }
}

void GUIOrientationManager::RotateTo(GUILayouterRotationType type) {
    SizeHelperSettings& settings = SizeHelperSettings::Instance();
    const bool isWide = settings.baseWidth > settings.baseHeight;
    // Swaps only on a mismatch, so a repeated call is harmless: for Landscape, 768 by 1024 becomes
    // 1024 by 768 and then stays.
    if (isWide != (type == GUILayouterRotationType::Landscape)) std::swap(settings.baseWidth, settings.baseHeight);
    currentRotationType = type;
    OnDeviceOrientationChanged(type);
}
