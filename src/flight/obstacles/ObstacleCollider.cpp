/*
 * Registers the component, whose whole behaviour is in its header.
 */
#include "flight/obstacles/ObstacleCollider.h"

REGISTER(ObstacleCollider)
