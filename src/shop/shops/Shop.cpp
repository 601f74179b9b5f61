/*
 * Keeps the items priced in the shop's currency, and lets only those be bought.
 */
#include "shop/shops/Shop.h"

#include "shop/items/ShopItem.h"

void Shop::Initialize(std::span<const Ref<ShopItem>> items) {
    shopItems.clear();
    productIDs.clear();
    for (const auto& item : items) {
        if (!item || !item->PriceIn(GetCurrencyType()) || std::ranges::count(shopItems, item) > 0) continue;
        // Both lists grow together, since ShopReal finds an item by the index of its product id.
        shopItems.push_back(item);
        productIDs.push_back(item->BundleProductID());
    }
}

void Shop::Buy(ShopItem& shopItem, PurchaseCallback onFinishCallback) {
    if (std::ranges::count(shopItems, Ref(shopItem)) == 0) return onFinishCallback(std::nullopt);
    BuyInternal(shopItem, std::move(onFinishCallback));
}
