#include "shop/items/ShopItemSubscription.h"

REGISTER(ShopItemSubscription)

void ShopItemSubscription::PurchaseComplete() {
    OnSubscriptionActive(*this);
    ShopItem::PurchaseComplete();
}

void ShopItemSubscription::OpenShopItem() {
    HasEverSubscribed = true;
}
