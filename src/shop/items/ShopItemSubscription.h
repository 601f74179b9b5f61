#pragma once

#include "frame/data/Stored.h"
#include "shop/items/ShopItem.h"

enum class SubscriptionItemType { None, Week, Month, Year };
ENUM(SubscriptionItemType, None, Week, Month, Year)

/// One plan of the membership. Whether it is running is the store's to say: see SubscriptionManager.
class ShopItemSubscription final : public ShopItem {
public:
    static inline Event<ShopItemSubscription&> OnSubscriptionActive;

    /// The player has had some plan, if only once.
    static inline const Stored<bool> HasEverSubscribed{"is_subscription_active_once", StoredRule::Flag()};

    SubscriptionItemType SubscriptionType() const { return subscriptionType; }
    /// Whether it begins with free days. For the week the store's word replaces the template's.
    bool IsTrial() const { return isTrial; }
    void SetIsTrial(bool value) { isTrial = value; }

    bool IsBought() const override { return false; }
    void PurchaseComplete(const Settling& settling) override;
    void OpenShopItem(const Settling& settling) override;

private:
    SubscriptionItemType subscriptionType = SubscriptionItemType::None;
    bool isTrial = false;

    COMPONENT(ShopItemSubscription, ShopItem, subscriptionType, isTrial)
};
