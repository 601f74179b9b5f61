/*
 * Registers the revive item, whose whole behaviour sits in its header.
 */
#include "shop/items/SaveMeInfo.h"

REGISTER(SaveMeInfo)
