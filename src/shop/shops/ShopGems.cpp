/*
 * Takes gems for an item, settled together with its goods, and reports nothing of it.
 */
#include "shop/shops/ShopGems.h"

#include "frame/data/Settlement.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceGems.h"

namespace {

const PayingFlow GemsFlow{"gems-shop"};

}  // namespace

void ShopGems::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    // SellAtOnce asks CanBuy first, so a price that cannot be met never reaches SubGems.
    SellAtOnce<ShopPriceGems>(
        GemsFlow, shopItem, onFinishCallback,
        [](const ShopPriceGems& price) { StatisticsManager::SubGems(price.Price()); }, [](const ShopPriceGems&) {});
}
