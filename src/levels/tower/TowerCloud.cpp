/*
 * Registers the cloud layer, whose two end points are read in the header.
 */
#include "levels/tower/TowerCloud.h"

REGISTER(TowerCloud)
