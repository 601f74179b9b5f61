/*
 * Settles a free item like a paid one, with nothing taken or reported.
 */
#include "shop/shops/ShopFree.h"

#include "frame/data/Settlement.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceFree.h"

namespace {

const PayingFlow FreeFlow{"free-shop"};

}  // namespace

void ShopFree::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    // The item still needs a ShopPriceFree whose CanBuy allows it.
    SellAtOnce<ShopPriceFree>(
        FreeFlow, shopItem, onFinishCallback, [](const ShopPriceFree&) {}, [](const ShopPriceFree&) {});
}
