#pragma once

#include "gui/core/GUIScreen.h"

/// The screen of the daily gifts.
class DailyGiftScreen final : public GUIScreen {
public:
    /// The roulette that a chest gift leads to has been made.
    static inline Event<> OnRouletteOpen;
    /// Set while this screen makes way for that roulette.
    static inline bool isRouletteReward = false;
};
