#pragma once

#include "meta/achievements/AchievementBase.h"

/// Reached by a revive. The one being granted is not counted yet, so it takes one more than the required value.
class UseSecondChanceNTimesAchievement final : public AchievementBase {
    void OnEnable() override;

    COMPONENT(UseSecondChanceNTimesAchievement, AchievementBase)
};
