#include "meta/achievements/kinds/UseSecondChanceNTimesAchievement.h"

#include "meta/statistics/StatisticsManager.h"
#include "shop/popups/RevivePopup.h"

REGISTER(UseSecondChanceNTimesAchievement)

void UseSecondChanceNTimesAchievement::OnEnable() {
    Listen(RevivePopup::OnReviveResult, [this](bool isGranted) {
        // The revives before this one, which the count holds already.
        if (isGranted) ReachAt(StatisticsManager::TotalRievivesCount - 1);
    });
}
