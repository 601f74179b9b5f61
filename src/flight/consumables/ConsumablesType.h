#pragma once

#include "engine/core/Describe.h"

/// What the player can own and use up. The names form stored keys, and the numbers go to analytics.
enum class ConsumablesType {
    None = 0,
    Heart = 1,
    Magnet = 2,
    Shield = 3,
    HeartsMultyItem = 4,  ///< The shop's bundle of hearts.
};
ENUM(ConsumablesType, None, Heart, Magnet, Shield, HeartsMultyItem)
