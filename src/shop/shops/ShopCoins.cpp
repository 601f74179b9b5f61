#include "shop/shops/ShopCoins.h"

#include "meta/statistics/StatisticsManager.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceCoins.h"

void ShopCoins::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    onFinishCallback(SellAtOnce<ShopPriceCoins>(shopItem, [&](const ShopPriceCoins& price) {
        StatisticsManager::SubCoins(price.Price());
        shopItem.PurchaseComplete();
        StatisticsManager::SendAnalytics("spend_ingame_currency",
                                         {{"currency_type", EnumName(GetCurrencyType())},
                                          {"currency_amount", price.Price()},
                                          {"content_class", EnumName(shopItem.GetContentClass())},
                                          {"content_type", shopItem.ShopItemID()},
                                          {"minutes_ingame", StatisticsManager::MinutesInGame()}});
    }));
}
