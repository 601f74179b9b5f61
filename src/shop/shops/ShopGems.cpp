#include "shop/shops/ShopGems.h"

#include "meta/statistics/StatisticsManager.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceGems.h"

void ShopGems::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    SellAtOnce<ShopPriceGems>(
        shopItem, onFinishCallback, [](const ShopPriceGems& price) { StatisticsManager::SubGems(price.Price()); },
        [](const ShopPriceGems&) {});
}
