#pragma once

#include "meta/achievements/AchievementBase.h"

/// Reached once that many other achievements are.
class OpenNAchievementsAchievement final : public AchievementBase {
    void OnEnable() override;

    COMPONENT(OpenNAchievementsAchievement, AchievementBase)
};
