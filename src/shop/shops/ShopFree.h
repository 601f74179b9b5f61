#pragma once

#include "shop/shops/Shop.h"

/// Hands out what was won, or earned with a video.
class ShopFree final : public Shop {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Free; }

private:
    void BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) override;
};
