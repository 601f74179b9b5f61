#pragma once

#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceCoins.h"

/// A member's revive. The shop only takes the coins; the RevivePopup brings the penguin back.
class SaveMeInfo final : public ShopItem {
public:
    ShopPriceCoins* GetShopPriceCoins() const { return shopPriceCoins.Get(); }

    bool IsBought() const override { return false; }
    void OpenShopItem(const Settling& /*settling*/) override {}

private:
    Ref<ShopPriceCoins> shopPriceCoins;

    COMPONENT(SaveMeInfo, ShopItem, shopPriceCoins)
};
