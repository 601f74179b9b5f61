/*
 * Registers the free price, whose behaviour is all inline in its header.
 */
#include "shop/prices/ShopPriceFree.h"

REGISTER(ShopPriceFree)
