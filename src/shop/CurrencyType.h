#pragma once

#include "engine/core/Describe.h"

/// What an item is paid with. No shop serves None and Roulette.
enum class CurrencyType { None, Real, Coins, CoinsLerp, Gems, Roulette, Free };
ENUM(CurrencyType, None, Real, Coins, CoinsLerp, Gems, Roulette, Free)
