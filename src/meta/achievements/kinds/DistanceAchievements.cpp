/*
 * Registers the distance kinds, which listen to no event themselves.
 */
#include "meta/achievements/kinds/DistanceAchievements.h"

REGISTER(FlyNMetersAtAllAchievement)
REGISTER(FlyNMetersInGameAchievement)
REGISTER(FlyNMEtersWithoutCollideAchievement)
