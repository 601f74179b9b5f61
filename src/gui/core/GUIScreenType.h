/*
 * Numbers the full screens, so that a GUIScreen can state its kind and GUIScreenManager can look
 * up templates and settings by it.
 */
#pragma once

#include "engine/core/Describe.h"

/// The kinds of full screen.
enum class GUIScreenType {
    // Also what LastScreenType gives before any screen has begun to hide.
    None = 0,
    Pause = 3,
    Result = 4,
    Settings = 5,
    Universal = 6,
    Roulette = 7,
    Gift = 8,
    Upgrade = 9,
    Achievements = 10,
    Tower = 11,
    Loader = 12,
};
ENUM(GUIScreenType, None, Pause, Result, Settings, Universal, Roulette, Gift, Upgrade, Achievements, Tower, Loader)
