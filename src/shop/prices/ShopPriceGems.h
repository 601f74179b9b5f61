/*
 * Keeps one gem amount, which has no setter and is read afresh at each CanBuy.
 */
#pragma once

#include "shop/prices/ShopPrice.h"

/// A fixed price in gems.
class ShopPriceGems final : public ShopPrice {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Gems; }
    bool CanBuy() const override;

    int Price() const { return gemsPrice; }

private:
    int gemsPrice = 0;

    COMPONENT(ShopPriceGems, ShopPrice, gemsPrice)
};
