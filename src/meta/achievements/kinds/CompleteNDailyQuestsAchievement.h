#pragma once

#include "meta/achievements/AchievementBase.h"

/// Reached by completing that many daily quests in all.
class CompleteNDailyQuestsAchievement final : public AchievementBase {
    void OnEnable() override;

    COMPONENT(CompleteNDailyQuestsAchievement, AchievementBase)
};
