/*
 * Registers the skin item, which inherits its one-time purchase from ShopItem.
 */
#include "shop/items/SkinShopInfo.h"

REGISTER(SkinShopInfo)
