#pragma once

#include "platform/core/QvBridge.h"
#include "platform/vibration/VibrationType.h"

/// The phone's vibration motor, and the player's switch for it. The game plays only what is available, and on this
/// platform nothing is.
class QvVibrationManager final : QvBridge<QvVibrationManager> {
public:
    static void Initialize() {}
    static bool IsVibrationAvailable(VibrationType) { return false; }
    static bool IsAnyVibrationAvailable() { return true; }

    static bool IsVibrationEnabled();
    static void SetVibrationEnabled(bool value);
    static void PlayVibration(VibrationType type);
};
