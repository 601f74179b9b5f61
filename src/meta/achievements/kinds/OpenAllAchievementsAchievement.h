#pragma once

#include "meta/achievements/AchievementBase.h"

/// Reached once it is the only achievement left.
class OpenAllAchievementsAchievement final : public AchievementBase {
    void OnEnable() override;

    COMPONENT(OpenAllAchievementsAchievement, AchievementBase)
};
