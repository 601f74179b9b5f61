#pragma once

#include "engine/scene/Scene.h"
#include "shop/CurrencyType.h"

class Settling;
class ShopPrice;
class ShopPriceReal;

/// What an item holds. Analytics events carry these names.
enum class ContentClass { None, Penguin, Hearth, Booster, HearthMultyItem, SaveMe };
ENUM(ContentClass, None, Penguin, Hearth, Booster, HearthMultyItem, SaveMe)

/// Something that the shop sells. Its object carries a ShopPrice for each currency that it can be had for. By itself it
/// is a one-time purchase, remembered under its product id.
class ShopItem : public Component {
public:
    /// Just before the item is granted.
    static inline Event<ShopItem&> OnItemPurchased;
    static inline Event<ShopItem&> OnItemPurchaseFailed;

    const std::string& ShopItemID() const { return shopItemID; }
    ContentClass GetContentClass() const { return contentClass; }
    /// What the store knows it by.
    std::string BundleProductID() const;
    std::string CountryCode() const;

    std::vector<ShopPrice*> Prices() const;
    /// Null when it is not sold for that currency.
    ShopPrice* PriceIn(CurrencyType type) const;
    ShopPriceReal* CachedShopPriceReal() const;
    /// Never for a one-time item that is owned already.
    bool CanBuy(CurrencyType type) const;

    virtual bool IsBought() const;

    /// Called once on the catalogue's copy.
    virtual void Initialize() {}
    /// Called by a shop once it has been paid, within the settlement of the purchase. Grants nothing for an item that
    /// is owned already.
    virtual void PurchaseComplete(const Settling& settling);
    virtual void PurchaseFailed() { OnItemPurchaseFailed(*this); }
    /// Grants the content.
    virtual void OpenShopItem(const Settling& /*settling*/) { SetIsBought(true); }

protected:
    void Awake() override;
    /// Refuses false. For the content that OpenShopItem grants.
    void SetIsBought(bool value);

private:
    std::string shopItemID;
    ContentClass contentClass = ContentClass::None;

    COMPONENT(ShopItem, Component, shopItemID, contentClass)
};
