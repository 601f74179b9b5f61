#pragma once

#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceCoins.h"
#include "shop/skins/SkinType.h"

/// A skin for sale. One that has no such item is owned from the start.
class SkinShopInfo final : public ShopItem {
public:
    SkinType GetSkinType() const { return skinType; }
    ShopPriceCoins* GetShopPriceCoins() const { return shopPriceCoins.Get(); }

private:
    SkinType skinType = SkinType::None;
    Ref<ShopPriceCoins> shopPriceCoins;

    COMPONENT(SkinShopInfo, ShopItem, skinType, shopPriceCoins)
};
