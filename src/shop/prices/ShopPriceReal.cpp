/*
 * Turns price tiers into dollars by rule and table, and asks the store for the price the player
 * sees, by the item's product id.
 */
#include "shop/prices/ShopPriceReal.h"

#include "platform/store/QvStoreManager.h"
#include "shop/items/ShopItem.h"

REGISTER(ShopPriceReal)

namespace {

constexpr int LastDollarTier = 50;
/// The tiers from 51 on. There is no tier 76.
constexpr float UpperTiers[] = {
    54.99f,  59.99f,  64.99f,  69.99f,  74.99f,  79.99f,  84.99f,  89.99f,  94.99f,  99.99f,  109.99f, 119.99f, 124.99f,
    129.99f, 139.99f, 149.99f, 159.99f, 169.99f, 174.99f, 179.99f, 189.99f, 199.99f, 209.99f, 219.99f, 229.99f, 0,
    239.99f, 249.99f, 299.99f, 399.99f, 449.99f, 499.99f, 599.99f, 699.99f, 799.99f, 899.99f, 999.99f};

}  // namespace

float ShopPriceReal::ConvertTierToUSD(int priceTier) {
    // The table holds 37 entries, so tier 87 is the last and 88 gives 0.
    if (priceTier <= 0 || priceTier > LastDollarTier + std::ssize(UpperTiers)) return 0;
    // Tier 5 gives 4.99.
    if (priceTier <= LastDollarTier) return static_cast<float>(priceTier) - 0.01f;
    // Tier 51 reads index 0, 54.99, and tier 76 reads index 25, the 0 that marks the gap.
    return UpperTiers[priceTier - LastDollarTier - 1];
}

std::string ShopPriceReal::PriceString() const {
    // The empty text makes Selling::ShowPrice show its spinner until the store's data is in.
    return isDataReceived ? QvStoreManager::LocalizedPriceProduct(Item().BundleProductID()) : "";
}

std::string ShopPriceReal::LocalizedRealPrice() const {
    return QvStoreManager::RealPriceProduct(Item().BundleProductID());
}

std::string ShopPriceReal::PriceCurrencyCode() const {
    return QvStoreManager::PriceCurrencyCodeProduct(Item().BundleProductID());
}
