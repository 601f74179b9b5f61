/*
 * Resolves the item's name through LocalisationManager at each call, keeping no translated copy.
 */
#include "flight/consumables/ConsumableInfo.h"

#include "gui/core/LocalisationManager.h"
#include "shop/prices/ShopPriceCoins.h"

REGISTER(ConsumableInfo)

std::string ConsumableInfo::LocalizationName() const {
    return LocalisationManager::LocalizedStringOrSource(localizationName);
}
