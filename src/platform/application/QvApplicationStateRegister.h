#pragma once

#include "engine/core/Event.h"

/// Tells the game when it goes to the background and when it comes back.
class QvApplicationStateRegister final {
public:
    static inline Event<bool> OnApplicationEnteredBackground;

    /// Call once: every call adds another report.
    static void Initialize();

private:
    static void ApplicationChangedState(bool isVisible) { OnApplicationEnteredBackground(!isVisible); }
};
