#pragma once

#include "meta/achievements/AchievementLevelDesc.h"
#include "meta/achievements/MicroAchievement.h"

/// The base of the kinds in kinds/: one description, whatever the level. A kind only adds when it is reached.
class AchievementBase : public MicroAchievement {
protected:
    /// For a counter that only grows, this is true once in the player's life.
    void ReachAt(int count) {
        if (count == RequiredValue()) ReachAchievement();
    }

private:
    int GetRewardValue(int level) const override;
    int GetRequiredValue(int) const override { return achievementInfo.requiredValue; }
    std::string IconName(int) const override { return achievementInfo.iconName; }
    std::string LocalisationDescription(int) const override { return Localised(achievementInfo.description); }
    std::string LocalisationName(int) const override { return Localised(achievementInfo.name); }

    AchievementLevelDesc achievementInfo;

    COMPONENT(AchievementBase, MicroAchievement, achievementInfo)
};
