/*
 * Passes each completed set straight to ReachAchievement, without asking IsReached or looking at
 * RequiredValue.
 */
#include "meta/achievements/kinds/CompleteAllDailyMissionsInDayAchievement.h"

#include "meta/quests/DailyQuestManager.h"

REGISTER(CompleteAllDailyMissionsInDayAchievement)

void CompleteAllDailyMissionsInDayAchievement::OnEnable() {
    Listen(DailyQuestManager::OnCurrentMissionsComplete, [this] { ReachAchievement(); });
}
