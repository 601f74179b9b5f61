#pragma once

#include "shop/prices/ShopPrice.h"

/// A price in the phone's store. What the player pays, and in which currency, only the store knows.
class ShopPriceReal final : public ShopPrice {
public:
    /// 0 for a tier that does not exist.
    static float ConvertTierToUSD(int priceTier);

    CurrencyType GetCurrencyType() const override { return CurrencyType::Real; }
    bool CanBuy() const override { return true; }

    int PriceTier() const { return priceTier; }
    float USDPrice() const { return ConvertTierToUSD(priceTier); }

    /// Whether the store has described the item in this run.
    bool IsDataReceived() const { return isDataReceived; }
    void SetIsDataReceived(bool value) { isDataReceived = value; }

    /// For the player, with the currency's sign. Empty until the store has described the item.
    std::string PriceString() const;
    /// The bare number.
    std::string LocalizedRealPrice() const;
    std::string PriceCurrencyCode() const;

private:
    int priceTier = 0;
    bool isDataReceived = false;

    COMPONENT(ShopPriceReal, ShopPrice, priceTier)
};
