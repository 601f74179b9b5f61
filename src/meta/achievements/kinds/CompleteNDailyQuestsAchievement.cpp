/*
 * Checks the running total of finished quests at each completion.
 */
#include "meta/achievements/kinds/CompleteNDailyQuestsAchievement.h"

#include "meta/quests/DailyQuest.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(CompleteNDailyQuestsAchievement)

void CompleteNDailyQuestsAchievement::OnEnable() {
    // ReachAt tests for equality: with 10 required, 10 reaches it and 11 does not.
    Listen(DailyQuest::OnQuestComplete, [this] { ReachAt(StatisticsManager::TotalDailyQuestFinished); });
}
