/*
 * Takes coins for items priced by ShopPriceCoinsLerp, with payment and goods settled together by
 * SellAtOnce.
 */
#include "shop/shops/ShopCoinsLerp.h"

#include "frame/data/Settlement.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceCoinsLerp.h"

namespace {

/// Items whose price in coins rises with each one bought.
const PayingFlow RisingCoinsFlow{"rising-coins-shop"};

}  // namespace

void ShopCoinsLerp::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    // The empty report means that these purchases, unlike those of ShopCoins, send no spending
    // event from here.
    SellAtOnce<ShopPriceCoinsLerp>(
        RisingCoinsFlow, shopItem, onFinishCallback,
        [](const ShopPriceCoinsLerp& price) { StatisticsManager::SubCoins(price.Price()); },
        [](const ShopPriceCoinsLerp&) {});
}
