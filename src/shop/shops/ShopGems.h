/*
 * Picks gem-priced items through GetCurrencyType and sells them through BuyInternal, which
 * Shop::Buy calls.
 */
#pragma once

#include "shop/shops/Shop.h"

/// Sells for gems.
class ShopGems final : public Shop {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Gems; }

private:
    void BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) override;
};
