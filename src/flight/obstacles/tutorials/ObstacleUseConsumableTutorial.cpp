/*
 * Registers the booster lesson's zone with the engine; its behaviour comes from ObstacleTutorial.
 */
#include "flight/obstacles/tutorials/ObstacleUseConsumableTutorial.h"

REGISTER(ObstacleUseConsumableTutorial)
