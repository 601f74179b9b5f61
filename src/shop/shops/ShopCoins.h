#pragma once

#include "shop/shops/Shop.h"

/// Sells for coins, and reports what they were spent on.
class ShopCoins : public Shop {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Coins; }

private:
    void BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) override;
};
