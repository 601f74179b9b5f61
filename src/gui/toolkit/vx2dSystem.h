#pragma once

#include <string>

#include "frame/app/ScriptableSingleton.h"

/// Chooses, once for the run, which resolution variant of the art is in use.
class vx2dSystem final : public ScriptableSingleton<vx2dSystem> {
public:
    std::string usePlatform = "2x";
    bool autoDetectPlatform = true;

    /// "2x" or "4x".
    static const std::string& CurrentPlatform();
    /// On a retina platform the GUI has twice as many units, and sizes given in code are doubled.
    static bool IsRetina() { return CurrentPlatform() == "4x"; }

    std::string PlatformFor(float dotsPerInch) const;

    FIELDS(vx2dSystem, Object, usePlatform, autoDetectPlatform)
};
