#include "shop/shops/ShopFree.h"

#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceFree.h"

void ShopFree::BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    SellAtOnce<ShopPriceFree>(
        shopItem, onFinishCallback, [](const ShopPriceFree&) {}, [](const ShopPriceFree&) {});
}
