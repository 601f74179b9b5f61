/*
 * Describes the prepared loader pictures by name and size, and keeps the list from which
 * QvSplashManager chooses.
 */
#pragma once

#include "frame/app/ScriptableSingleton.h"

/// One prepared loader picture: Textures/Loader/loader_WxH.png among the streaming assets.
struct SplashInfo {
    std::string splashName;
    int width = 0;
    int height = 0;

    float LongSide() const { return static_cast<float>(std::max(width, height)); }
    float ShortSide() const { return static_cast<float>(std::min(width, height)); }
    // At least 1 whichever way up the picture is: 768x1024 and 1024x768 both give 1.333. Both
    // sides must be above zero.
    float AspectRatio() const { return LongSide() / ShortSide(); }

    RECORD(SplashInfo, splashName, width, height)
};

/// The loader pictures to choose from.
class QvSplashSettings final : public ScriptableSingleton<QvSplashSettings> {
public:
    std::vector<std::string> splashNames;
    bool additionalScreens = false;
    // Do not rely on the order, as GetBestFitSplashScreen sorts this list in place.
    std::vector<SplashInfo> splashInfos;

    FIELDS(QvSplashSettings, Object, splashNames, additionalScreens, splashInfos)
};
