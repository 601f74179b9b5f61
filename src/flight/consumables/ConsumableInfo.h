#pragma once

#include "flight/consumables/ConsumablesType.h"
#include "shop/items/ShopItem.h"

class ShopPriceCoins;

/// The shop's item for a booster or for hearts. It can be bought, won or granted any number of times.
class ConsumableInfo final : public ShopItem {
public:
    /// The one way in which anything obtained reaches the player's counts, within the settlement that gives it.
    static inline Event<const ConsumableInfo&, const Settling&> OnConsumableBuy;

    bool IsBought() const override { return false; }
    void OpenShopItem(const Settling& settling) override { OnConsumableBuy(*this, settling); }

    ConsumablesType GetConsumablesType() const { return consumablesType; }
    /// In the player's language.
    std::string LocalizationName() const;
    /// Null for an item that coins cannot buy.
    ShopPriceCoins* GetShopPriceCoins() const { return shopPriceCoins.Get(); }
    const std::string& RouletteSpriteName() const { return rouletteSpriteName; }

private:
    ConsumablesType consumablesType = ConsumablesType::None;
    std::string localizationName;
    Ref<ShopPriceCoins> shopPriceCoins;
    std::string rouletteSpriteName;

    COMPONENT(ConsumableInfo, ShopItem, consumablesType, localizationName, shopPriceCoins, rouletteSpriteName)
};
