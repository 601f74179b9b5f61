/*
 * Registers GameSettings, whose values and field list stand in its header.
 */
#include "levels/GameSettings.h"

REGISTER(GameSettings)
