#include "shop/items/ShopItemSubscription.h"

#include "frame/data/Settlement.h"

REGISTER(ShopItemSubscription)

// The banner goes only once the plan is kept.
void ShopItemSubscription::PurchaseComplete(const Settling& settling) {
    AfterSettling(Bind(this, [this] { OnSubscriptionActive(*this); }));
    ShopItem::PurchaseComplete(settling);
}

void ShopItemSubscription::OpenShopItem(const Settling&) {
    HasEverSubscribed = true;
}
