/*
 * Takes coins for an item through SellAtOnce, which settles payment and goods together and sends
 * the spending report only once the save holds them.
 */
#include "shop/shops/ShopCoins.h"

#include "frame/data/Settlement.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceCoins.h"

using namespace AnalyticsKeys;

namespace {

const PayingFlow CoinsFlow{"coins-shop"};

}  // namespace

void ShopCoins::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    // The price found for GetCurrencyType must be a ShopPriceCoins; any other kind answers the
    // buyer with nullopt.
    SellAtOnce<ShopPriceCoins>(
        CoinsFlow, shopItem, onFinishCallback,
        [](const ShopPriceCoins& price) { StatisticsManager::SubCoins(price.Price()); },
        [&](const ShopPriceCoins& price) {
            // Runs after the settlement, so the shop, the item and its price must live until then;
            // an undone purchase reports nothing.
            StatisticsManager::SendAnalytics(EngineAnalitics::SPEND_INGAME_CURRENCY,
                                             {{ParametersKeys::CURRENCY_TYPE, EnumName(GetCurrencyType())},
                                              {ParametersKeys::CURRENCY_AMOUNT, price.Price()},
                                              {ParametersKeys::CONTENT_CLASS, EnumName(shopItem.GetContentClass())},
                                              {ParametersKeys::CONTENT_TYPE, shopItem.ShopItemID()},
                                              {ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()}});
        });
}
