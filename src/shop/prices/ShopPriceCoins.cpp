/*
 * Compares the player's coins with the price; an exact match is enough.
 */
#include "shop/prices/ShopPriceCoins.h"

#include "meta/statistics/StatisticsManager.h"

REGISTER(ShopPriceCoins)

bool ShopPriceCoins::CanBuy() const {
    return StatisticsManager::Coins() >= coinsPrice;
}
