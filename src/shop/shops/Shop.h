#pragma once

#include <span>
#include <vector>

#include "frame/data/Settlement.h"
#include "shop/CurrencyType.h"
#include "shop/Transaction.h"

/// Sells, for one currency, those items of the catalogue that have a price in it.
class Shop : public Object {
public:
    virtual CurrencyType GetCurrencyType() const = 0;
    virtual void Initialize(std::span<const Ref<ShopItem>> items);
    virtual void Shutdown() {}

    void Buy(ShopItem& shopItem, PurchaseCallback onFinishCallback);

    const std::vector<Ref<ShopItem>>& ShopItems() const { return shopItems; }
    const std::vector<std::string>& ProductIDs() const { return productIDs; }

protected:
    virtual void BuyInternal(ShopItem& shopItem, PurchaseCallback onFinishCallback) = 0;

    /// A whole purchase for the shops that need no store. If the item's `Price` can be met, it is settled in `flow`:
    /// `pay` takes the payment, and the goods are the item's completion and the buyer's answer, so that what the buyer
    /// stores of it is saved with it; what the buyer does outside the save it leaves to `AfterSettling`. `report` is
    /// told once the save holds it. An undone purchase is answered as failed.
    template <class Price, class Item>
    void SellAtOnce(const PayingFlow& flow, Item& shopItem, const PurchaseCallback& onFinishCallback, auto pay,
                    auto report) const {
        const auto* price = dynamic_cast<const Price*>(shopItem.PriceIn(GetCurrencyType()));
        if (!price) return onFinishCallback(std::nullopt);
        if (!price->CanBuy())
            return onFinishCallback(Transaction(StatusCode::OK, QvTransactionState::Failed, &shopItem));
        const Settled settled =
            Settle({.flow = flow,
                    .price = [&](const Settling&) { pay(*price); },
                    .goods =
                        [&](const Settling& settling) {
                            shopItem.PurchaseComplete(settling);
                            AfterSettling([=] { report(*price); });
                            onFinishCallback(Transaction(StatusCode::OK, QvTransactionState::Purchased, &shopItem));
                        },
                    .claim = Claim::Nothing("the price is paid with what the player holds, as often as they buy")});
        if (settled == Settled::Undone)
            onFinishCallback(Transaction(StatusCode::OK, QvTransactionState::Failed, &shopItem));
    }

private:
    std::vector<Ref<ShopItem>> shopItems;
    std::vector<std::string> productIDs;
};
