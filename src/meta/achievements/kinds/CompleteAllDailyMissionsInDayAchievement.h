#pragma once

#include "meta/achievements/AchievementBase.h"

/// Reached, and paid, every time that a whole set of daily quests is completed.
class CompleteAllDailyMissionsInDayAchievement final : public AchievementBase {
    void OnEnable() override;

    COMPONENT(CompleteAllDailyMissionsInDayAchievement, AchievementBase)
};
