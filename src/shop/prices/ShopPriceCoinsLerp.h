#pragma once

#include "engine/core/Curve.h"
#include "frame/data/Stored.h"
#include "frame/util/MinMaxValue.h"
#include "shop/prices/ShopPrice.h"

/// The price of an upgrade. Each purchase raises the level, and with it the price, along a curve.
class ShopPriceCoinsLerp final : public ShopPrice {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::CoinsLerp; }
    bool CanBuy() const override;

    Stored<int> Level() const;
    int MaxLevel() const { return maxLevel; }
    /// What it costs to leave that level.
    int UpgradePrice(int level) const;
    int Price() const { return UpgradePrice(Level()); }

private:
    void OnLoaded() override;
    void Awake() override;
    void ShopItem_OnItemPurchased(const ShopItem& item);

    float roundValue = 1;
    int maxLevel = 1;

    /// Under the item's id, up to the item's top level.
    static inline const StoredFamily<int> levels{"{}_level", StoredRule::Level()};
    MinMaxFloat price;
    Curve curve;

    COMPONENT(ShopPriceCoinsLerp, ShopPrice, roundValue, maxLevel, price, curve)
};
