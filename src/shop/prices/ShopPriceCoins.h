/*
 * Keeps one coin amount that can be replaced at run time.
 */
#pragma once

#include "shop/prices/ShopPrice.h"

/// A fixed price in coins.
class ShopPriceCoins final : public ShopPrice {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Coins; }
    bool CanBuy() const override;

    int Price() const { return coinsPrice; }
    // Raises no OnPriceChanged; listeners hear of the new price only through UpdatePrice.
    void SetPrice(int value) { coinsPrice = value; }

private:
    int coinsPrice = 0;

    COMPONENT(ShopPriceCoins, ShopPrice, coinsPrice)
};
