/*
 * Compares the player's gems with the price; an exact match is enough.
 */
#include "shop/prices/ShopPriceGems.h"

#include "meta/statistics/StatisticsManager.h"

REGISTER(ShopPriceGems)

bool ShopPriceGems::CanBuy() const {
    return StatisticsManager::Gems() >= gemsPrice;
}
