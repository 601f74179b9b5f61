#pragma once

#include "meta/achievements/AchievementBase.h"

/// Reached by flinging the penguin in flight that many times in all.
class UseAbilityNTimesAtAllAchievement final : public AchievementBase {
    void OnEnable() override;

    COMPONENT(UseAbilityNTimesAtAllAchievement, AchievementBase)
};
