#pragma once

#include "meta/achievements/AchievementBase.h"

/// Reached by the first gain of coins that finds the required balance already there.
class CollectNCoinsAchievement final : public AchievementBase {
    void OnEnable() override;

    COMPONENT(CollectNCoinsAchievement, AchievementBase)
};
