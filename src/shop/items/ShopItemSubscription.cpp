#include "shop/items/ShopItemSubscription.h"

#include "frame/data/CustomPlayerPrefs.h"

REGISTER(ShopItemSubscription)

void ShopItemSubscription::PurchaseComplete() {
    OnSubscriptionActive(*this);
    ShopItem::PurchaseComplete();
}

void ShopItemSubscription::OpenShopItem() {
    CustomPlayerPrefs::SetBool("is_subscription_active_once", true);
}
