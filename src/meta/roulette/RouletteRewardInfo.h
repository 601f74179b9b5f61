#pragma once

#include <string>

#include "engine/core/Describe.h"

class ConsumableInfo;

/// Jackpot, Emoji, Penguin and Consumable grant nothing, and are only fit for decoys.
enum class RouletteRewardType {
    None,
    CoinsSmall,
    CoinsMedium,
    CoinsLarge,
    Jackpot,
    Emoji,
    Penguin,
    Consumable,
    ConsumableMagnet,
    ConsumableShield,
    ConsumableHeart,
};
ENUM(RouletteRewardType, None, CoinsSmall, CoinsMedium, CoinsLarge, Jackpot, Emoji, Penguin, Consumable,
     ConsumableMagnet, ConsumableShield, ConsumableHeart)

/// A prize of the roulette, as a row of its tables and on a slot of its wheel.
struct RouletteRewardInfo {
    RouletteRewardType type = RouletteRewardType::None;
    float weight = 0;
    std::string spriteName;  ///< Of coins; the other kinds bring their own picture.

    bool IsCoins() const;
    /// Only means something for coins.
    int CoinsReward() const;

    /// A magnet, a shield or a heart.
    bool IsShopItem() const;
    /// That item of the catalogue. Null for the other kinds, and when the catalogue lacks it.
    ConsumableInfo* GetConsumableInfo() const;

    RECORD(RouletteRewardInfo, type, weight, spriteName)
};

namespace RouletteRewardSpriteKeys {
inline constexpr auto COINS_SMALL = "small_coins";
inline constexpr auto COINS_MEDIUM = "medium_coins";
inline constexpr auto COINS_LARGE = "big_coins";
inline constexpr auto EMOJI = "pad_ribbon";
inline constexpr auto PENGUIN = "pad_ribbon";
}  // namespace RouletteRewardSpriteKeys
