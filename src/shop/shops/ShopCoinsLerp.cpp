#include "shop/shops/ShopCoinsLerp.h"

#include "meta/statistics/StatisticsManager.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceCoinsLerp.h"

void ShopCoinsLerp::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    SellAtOnce<ShopPriceCoinsLerp>(
        shopItem, onFinishCallback, [](const ShopPriceCoinsLerp& price) { StatisticsManager::SubCoins(price.Price()); },
        [](const ShopPriceCoinsLerp&) {});
}
