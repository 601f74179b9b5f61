#pragma once

#include "shop/shops/ShopCoins.h"

/// Sells upgrades, whose price in coins grows with every level.
class ShopCoinsLerp final : public ShopCoins {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::CoinsLerp; }

private:
    void BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) override;
};
