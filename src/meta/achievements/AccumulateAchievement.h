/*
 * Answers every question about an achievement from a single description, whatever the level.
 * LevelCount is not overridden, so the base's limit of the largest int applies.
 */
#pragma once

#include "meta/achievements/AchievementLevelDesc.h"
#include "meta/achievements/MicroAchievement.h"

/// An achievement that can be reached any number of times, for the same coins each time.
template <std::derived_from<AchievementLevelDesc> T>
class GenericAccumulateAchievement : public MicroAchievement {
protected:
    // Protected rather than private, so that the COMPONENT line of a derived class can name it.
    T achievementDesc;

private:
    // A flat number of coins; rewardMultiplier plays no part here.
    int GetRewardValue(int) const override { return achievementDesc.reward; }
    int GetRequiredValue(int) const override { return achievementDesc.requiredValue; }
    std::string IconName(int) const override { return achievementDesc.iconName; }
    std::string LocalisationDescription(int) const override { return Localised(achievementDesc.description); }
    std::string LocalisationName(int) const override { return Localised(achievementDesc.name); }
};

class AccumulateAchievement final : public GenericAccumulateAchievement<AchievementLevelDesc> {
    COMPONENT(AccumulateAchievement, MicroAchievement, achievementDesc)
};
