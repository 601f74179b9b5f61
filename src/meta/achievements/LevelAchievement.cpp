/*
 * Registers the plain levelled achievement; its behaviour is in the template.
 */
#include "meta/achievements/LevelAchievement.h"

REGISTER(LevelAchievement)
