/*
 * Resolves a price's item at each call, looking up the ShopItem component while Initialize's
 * reference is empty.
 */
#include "shop/prices/ShopPrice.h"

#include "shop/items/ShopItem.h"

REGISTER(ShopPrice)

void ShopPrice::Initialize(ShopItem& owner) {
    shopItem = owner;
}

ShopItem& ShopPrice::Item() const {
    return shopItem ? *shopItem : *Ref(GetComponent<ShopItem>());
}
