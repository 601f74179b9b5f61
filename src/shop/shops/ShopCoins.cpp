#include "shop/shops/ShopCoins.h"

#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceCoins.h"

using namespace AnalyticsKeys::EngineAnalitics;
using namespace AnalyticsKeys::ParametersKeys;

void ShopCoins::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    onFinishCallback(SellAtOnce<ShopPriceCoins>(shopItem, [&](const ShopPriceCoins& price) {
        StatisticsManager::SubCoins(price.Price());
        shopItem.PurchaseComplete();
        StatisticsManager::SendAnalytics(SPEND_INGAME_CURRENCY,
                                         {{CURRENCY_TYPE, EnumName(GetCurrencyType())},
                                          {CURRENCY_AMOUNT, price.Price()},
                                          {CONTENT_CLASS, EnumName(shopItem.GetContentClass())},
                                          {CONTENT_TYPE, shopItem.ShopItemID()},
                                          {MINUTES_IN_GAME, StatisticsManager::MinutesInGame()}});
    }));
}
