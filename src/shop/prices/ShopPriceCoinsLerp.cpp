#include "shop/prices/ShopPriceCoinsLerp.h"

#include "frame/util/StuffUtility.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/items/ShopItem.h"

REGISTER(ShopPriceCoinsLerp)

bool ShopPriceCoinsLerp::CanBuy() const {
    return Level() < maxLevel && StatisticsManager::Coins() >= Price();
}

Stored<int> ShopPriceCoinsLerp::Level() const {
    return levels.Within(Item().ShopItemID(), maxLevel);
}

int ShopPriceCoinsLerp::UpgradePrice(int level) const {
    const float progress = static_cast<float>(std::clamp(level, 0, maxLevel)) / static_cast<float>(maxLevel);
    return static_cast<int>(StuffUtility::RoundUp(price.Lerp(curve.Evaluate(progress)), roundValue));
}

void ShopPriceCoinsLerp::OnLoaded() {
    if (maxLevel <= 0 || roundValue <= 0) throw std::invalid_argument("maxLevel and roundValue must be positive");
}

void ShopPriceCoinsLerp::Awake() {
    // The level's table is known from the start, so that a check of the save reads the level by it before the
    // upgrade is first shown or bought.
    Level();
    ShopItem::OnItemPurchased.Add(this, &ShopPriceCoinsLerp::ShopItem_OnItemPurchased);
}

void ShopPriceCoinsLerp::ShopItem_OnItemPurchased(const ShopItem& item) {
    if (&item == &Item()) Level() += 1;
}
