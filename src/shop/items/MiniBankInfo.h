#pragma once

#include "shop/items/ShopItem.h"

/// The sizes of coin pack. Analytics events carry these names.
enum class MiniBankItemType { None, Handful, Stack, Case, Chest };
ENUM(MiniBankItemType, None, Handful, Stack, Case, Chest)

/// A pack of coins for real money, to be bought any number of times. Each size has a cheaper twin for members.
class MiniBankInfo final : public ShopItem {
public:
    MiniBankItemType GetMiniBankItemType() const { return miniBankItemType; }
    /// In the player's language.
    std::string LocalizationName() const;
    const std::string& SpriteName() const { return spriteName; }
    bool IsBestValue() const { return isBestValue; }
    bool IsMostPopular() const { return isMostPopular; }
    bool IsVip() const { return isVip; }

    float CoinsValue() const;
    /// The bonus on top.
    float FreeCoinsValue() const;
    /// What the pack puts in the wallet.
    int CoinsGiven() const;

    void OpenShopItem(const Settling& settling) override;

private:
    MiniBankItemType miniBankItemType = MiniBankItemType::None;
    std::string localizationName;
    std::string spriteName;
    bool isBestValue = false;
    bool isMostPopular = false;
    bool isVip = false;

    COMPONENT(MiniBankInfo, ShopItem, miniBankItemType, localizationName, spriteName, isBestValue, isMostPopular, isVip)
};
