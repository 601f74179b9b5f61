#include "shop/items/ShopItem.h"

#include "engine/core/Text.h"
#include "frame/app/BundlePrefix.h"
#include "frame/data/Settlement.h"
#include "frame/data/Stored.h"
#include "platform/store/QvStoreManager.h"
#include "shop/prices/ShopPriceReal.h"

REGISTER(ShopItem)

namespace {

/// Under the store's product id.
const StoredFamily<bool> Bought{"{}", StoredRule::Flag()};

}  // namespace

std::string ShopItem::BundleProductID() const {
    return BundlePrefix::PrefixInAppPurchaseID() + shopItemID;
}

std::string ShopItem::CountryCode() const {
    return QvStoreManager::CountryCodeProduct(BundleProductID());
}

std::vector<ShopPrice*> ShopItem::Prices() const {
    return GetObject().GetComponents<ShopPrice>();
}

ShopPrice* ShopItem::PriceIn(CurrencyType type) const {
    const auto prices = Prices();
    const auto price = std::ranges::find(prices, type, &ShopPrice::GetCurrencyType);
    return price == prices.end() ? nullptr : *price;
}

ShopPriceReal* ShopItem::CachedShopPriceReal() const {
    return GetComponent<ShopPriceReal>();
}

bool ShopItem::CanBuy(CurrencyType type) const {
    const ShopPrice* price = PriceIn(type);
    return price && price->CanBuy() && !IsBought();
}

bool ShopItem::IsBought() const {
    return Bought[BundleProductID()];
}

// Known from the start, so that a one-time item that the store restored in an earlier run is a declared key of the
// save even in a run where the store never answers.
void ShopItem::Awake() {
    Bought[BundleProductID()];
}

void ShopItem::SetIsBought(bool value) {
    if (!value) return Log::Warning("You can't unbought item!");
    Bought[BundleProductID()] = true;
}

void ShopItem::PurchaseComplete(const Settling& settling) {
    Log::Info("-------PurchaseComplete : {}", ToText(IsBought()));
    if (IsBought()) return;
    OnItemPurchased(*this);
    OpenShopItem(settling);
}
