#pragma once

#include "shop/prices/ShopPrice.h"

/// Marks an item that may be given away.
class ShopPriceFree final : public ShopPrice {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Free; }
    bool CanBuy() const override { return true; }

    COMPONENT(ShopPriceFree, ShopPrice)
};
