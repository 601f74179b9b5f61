/*
 * Hands the count carried by the chest event straight to ReachAt.
 */
#include "meta/achievements/kinds/OpenNChestsAchievement.h"

#include "meta/statistics/StatisticsManager.h"

REGISTER(OpenNChestsAchievement)

void OpenNChestsAchievement::OnEnable() {
    Listen(StatisticsManager::OnChestOpen, &OpenNChestsAchievement::ReachAt);
}
