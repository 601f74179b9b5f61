#pragma once

#include <span>

#include "engine/core/Math.h"
#include "platform/media/QvSplashSettings.h"

class Texture;
class vx2dSpriteFromTexture;

/// Chooses the loader picture that fits the screen best, loads it, and says how to scale it.
class QvSplashManager final {
public:
    struct SplashData {
        std::shared_ptr<Texture> texture;  ///< Null if there is none to be had; the screens go on without.
        bool needRotate = false;
        float pixelsPerMeter = 1;  ///< Texels to a screen pixel, such that the picture covers the screen.
        Vector2 newResolution{};   ///< Its size on the screen.
    };

    /// The picture is the caller's until UnloadTexture.
    static SplashData GetSplashData(bool isUseLandscapeOrientation);
    static void UnloadTexture(vx2dSpriteFromTexture* sprite);

    /// The nearest in size among those of the screen's shape, or else the nearest in shape. `infos` must not be empty.
    static SplashInfo GetBestFitSplashScreen(Vector2 screenSize, std::span<SplashInfo> infos);
    /// The smallest or the largest, going by both sides. `infos` must not be empty.
    static SplashInfo GetBoundaryInfo(bool isGetMin, std::span<const SplashInfo> infos);
};
