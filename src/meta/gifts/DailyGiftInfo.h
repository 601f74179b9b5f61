#pragma once

#include <string>

#include "engine/core/Describe.h"

enum class DailyGiftCellType { None, CoinsSmall, CoinsMedium, CoinsLarge, Chest };
ENUM(DailyGiftCellType, None, CoinsSmall, CoinsMedium, CoinsLarge, Chest)

/// One day of the gift calendar.
struct DailyGiftInfo {
    DailyGiftCellType cellType = DailyGiftCellType::None;
    std::string mainIconSpriteName;    ///< While it is still to come.
    std::string secondIconSpriteName;  ///< Once it has been claimed.
    std::string activeIconSpriteName;  ///< On its day.
    int value = 0;                     ///< Coins. GiftManager works it out for the coin gifts.

    RECORD(DailyGiftInfo, cellType, mainIconSpriteName, secondIconSpriteName, activeIconSpriteName, value)
};

/// The names of the gifts' icons in one of their three looks.
struct GiftImageNames {
    const char* COINS_SMALL;
    const char* COINS_MEDIUM;
    const char* COINS_BIG;
    const char* CHEST;
    const char* NONE = "";
};

inline constexpr GiftImageNames GiftImages{"icon_stars_pack_small", "icon_stars_pack_medium", "icon_stars_pack_big",
                                           "icon_chest"};
inline constexpr GiftImageNames GiftImagesCurrent{"icon_gold_stars_small", "icon_gold_stars_pack_medium",
                                                  "icon_gold_stars_pack_big", "icon_chest_gold"};
inline constexpr GiftImageNames GiftImagesLocked{"icon_stars_pack_small_locked", "icon_stars_pack_medium_locked",
                                                 "icon_stars_pack_big_locked", "icon_chest_locked"};
