/*
 * Registers the device player's row, which inherits its behaviour.
 */
#include "meta/leaderboard/GUIUserGameCenterCell.h"

REGISTER(GUIUserGameCenterCell)
