#pragma once

#include "engine/scene/Scene.h"
#include "shop/CurrencyType.h"

class ShopItem;

/// What an item costs in one currency. It sits on the item's object.
class ShopPrice : public Component {
public:
    Event<ShopPrice&> OnPriceChanged;

    virtual CurrencyType GetCurrencyType() const = 0;
    /// Whether the player can afford it now.
    virtual bool CanBuy() const = 0;

    void UpdatePrice() { OnPriceChanged(*this); }
    void Initialize(ShopItem& owner);

protected:
    /// The item on this object, unless Initialize has named another.
    ShopItem& Item() const;

private:
    Ref<ShopItem> shopItem;

    COMPONENT(ShopPrice, Component)
};
