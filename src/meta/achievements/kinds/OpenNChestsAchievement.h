#pragma once

#include "meta/achievements/AchievementBase.h"

/// Reached by opening that many chests in all.
class OpenNChestsAchievement final : public AchievementBase {
    void OnEnable() override;

    COMPONENT(OpenNChestsAchievement, AchievementBase)
};
