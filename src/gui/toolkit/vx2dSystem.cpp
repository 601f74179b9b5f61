/*
 * Names the art variant to use, by the screen's density or by the configured platform when
 * detection is off.
 */
#include "gui/toolkit/vx2dSystem.h"

#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"

REGISTER(vx2dSystem)

const std::string& vx2dSystem::CurrentPlatform() {
    // Evaluated on the first call only, so later changes to the settings have no effect.
    static const std::string currentPlatform = Instance().PlatformFor(Screen::Dpi);
    return currentPlatform;
}

std::string vx2dSystem::PlatformFor(float dotsPerInch) const {
    constexpr float RetinaDensity = 360;
    if (!autoDetectPlatform) return usePlatform;
    return dotsPerInch >= RetinaDensity ? "4x" : "2x";
}
