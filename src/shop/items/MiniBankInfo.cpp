/*
 * Works out how many coins a pack holds and pays them into the player's wallet. The size picks a
 * multiplier from GameSettings, which scales the shop's base value into the main amount. The free
 * bonus is a share of that amount, and OpenShopItem pays both together.
 */
#include "shop/items/MiniBankInfo.h"

#include "frame/util/StuffUtility.h"
#include "gui/core/LocalisationManager.h"
#include "levels/GameSettings.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/ShopManager.h"

REGISTER(MiniBankInfo)

namespace {

constexpr float CoinStep = 1000;

float MultiplierOf(MiniBankItemType size) {
    const auto& settings = GameSettings::Instance();
    switch (size) {
        case MiniBankItemType::Handful: return settings.handfulCoinMultiplier;
        case MiniBankItemType::Stack: return settings.stackCoinMultiplier;
        case MiniBankItemType::Case: return settings.caseCoinMultiplier;
        case MiniBankItemType::Chest: return settings.chestCoinMultiplier;
        // None has no multiplier, so such a pack is worth nothing.
        default: return 0;
    }
}

}  // namespace

std::string MiniBankInfo::LocalizationName() const {
    return LocalisationManager::LocalizedStringOrSource(localizationName);
}

float MiniBankInfo::CoinsValue() const {
    return StuffUtility::RoundUp(MultiplierOf(miniBankItemType) * ShopManager::BASE_VALUE, CoinStep);
}

float MiniBankInfo::FreeCoinsValue() const {
    return CoinsValue() * GameSettings::Instance().freeValueMultiplier;
}

int MiniBankInfo::CoinsGiven() const {
    // The cast drops any fraction: 3000 coins with a free multiplier of 0.25 give 3000 + 750 =
    // 3750.
    return static_cast<int>(CoinsValue() + FreeCoinsValue());
}

void MiniBankInfo::OpenShopItem(const Settling& settling) {
    StatisticsManager::AddCoins(CoinsGiven(), settling);
}
