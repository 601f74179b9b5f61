#include "meta/achievements/kinds/UseSecondChanceNTimesAchievement.h"

#include "meta/statistics/StatisticsManager.h"
#include "shop/popups/RevivePopup.h"

REGISTER(UseSecondChanceNTimesAchievement)

void UseSecondChanceNTimesAchievement::OnEnable() {
    Listen(RevivePopup::OnReviveResult, [this](bool isGranted) {
        if (isGranted) ReachAt(StatisticsManager::TotalRievivesCount);
    });
}
