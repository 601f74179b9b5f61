#include "shop/shops/ShopCoins.h"

#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceCoins.h"

using namespace AnalyticsKeys;

void ShopCoins::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    int spent = 0;
    const PurchaseResult result = SellAtOnce<ShopPriceCoins>(shopItem, [&](const ShopPriceCoins& price) {
        spent = price.Price();
        StatisticsManager::SubCoins(spent);
    });
    if (result && result->IsSuccessful()) {
        StatisticsManager::SendAnalytics(EngineAnalitics::SPEND_INGAME_CURRENCY,
                                         {{ParametersKeys::CURRENCY_TYPE, EnumName(GetCurrencyType())},
                                          {ParametersKeys::CURRENCY_AMOUNT, spent},
                                          {ParametersKeys::CONTENT_CLASS, EnumName(shopItem.GetContentClass())},
                                          {ParametersKeys::CONTENT_TYPE, shopItem.ShopItemID()},
                                          {ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()}});
    }
    onFinishCallback(result);
}
