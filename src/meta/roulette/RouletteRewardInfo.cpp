/*
 * Sorts reward types into coins, shop items and neither, through two private lookups that return
 * nothing for a type outside their kind. Each yes-or-no question uses the same lookup as the
 * getter beside it, so the two always agree on a type.
 */
#include "meta/roulette/RouletteRewardInfo.h"

#include "flight/consumables/ConsumableInfo.h"
#include "frame/util/StuffUtility.h"
#include "levels/GameSettings.h"
#include "shop/ShopManager.h"

namespace {

std::optional<float> CoinsCoefficient(RouletteRewardType type) {
    const GameSettings& settings = GameSettings::Instance();
    switch (type) {
        case RouletteRewardType::CoinsSmall: return settings.rouletteSmallCoinsCoeff;
        case RouletteRewardType::CoinsMedium: return settings.rouletteMediumCoinsCoeff;
        case RouletteRewardType::CoinsLarge: return settings.rouletteLargeCoinsCoeff;
        default: return std::nullopt;
    }
}

// A new consumable prize needs a case here, or it counts as no shop item and grants nothing.
std::optional<ConsumablesType> ConsumableOf(RouletteRewardType type) {
    switch (type) {
        case RouletteRewardType::ConsumableMagnet: return ConsumablesType::Magnet;
        case RouletteRewardType::ConsumableShield: return ConsumablesType::Shield;
        case RouletteRewardType::ConsumableHeart: return ConsumablesType::Heart;
        default: return std::nullopt;
    }
}

}  // namespace

bool RouletteRewardInfo::IsCoins() const {
    return CoinsCoefficient(type).has_value();
}

int RouletteRewardInfo::CoinsReward() const {
    // The cast drops the fraction before the rounding: a product of 12.9 goes in as 12. Types
    // without a coefficient go in as 0.
    return StuffUtility::RoundUp(static_cast<int>(CoinsCoefficient(type).value_or(0) * ShopManager::BASE_VALUE), 5);
}

bool RouletteRewardInfo::IsShopItem() const {
    return ConsumableOf(type).has_value();
}

ConsumableInfo* RouletteRewardInfo::GetConsumableInfo() const {
    const auto kind = ConsumableOf(type);
    return kind ? ShopManager::FindConsumable(*kind) : nullptr;
}
