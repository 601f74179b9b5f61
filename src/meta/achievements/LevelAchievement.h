/*
 * Uses the stored level as an index into a list of descriptions, so each time the achievement is
 * reached the next entry comes into force. The size of the list is also the limit on the level.
 */
#pragma once

#include <limits>

#include "meta/achievements/AchievementLevelDesc.h"
#include "meta/achievements/MicroAchievement.h"

/// An achievement that is reached once for each of its levels, every one with its own description and reward.
template <std::derived_from<AchievementLevelDesc> T>
class GenericLevelAchievement : public MicroAchievement {
public:
    void ReachAchievement() override {
        // With three levels, 0, 1 and 2 can go up; at 3 the call does nothing.
        if (AchievementLevel() < std::ssize(levels)) MicroAchievement::ReachAchievement();
    }
    int LevelCount() const override { return static_cast<int>(levels.size()); }

protected:
    std::vector<T> levels;

private:
    const AchievementLevelDesc& At(int level) const {
        // Answers for a level outside the list, such as 3 of three. It is static, so the returned
        // reference stays valid.
        static const AchievementLevelDesc none{"Error", "Error", "Error", 0, -1, std::numeric_limits<int>::max()};
        return level >= 0 && level < std::ssize(levels) ? levels[level] : none;
    }

    int GetRewardValue(int level) const override { return At(level).reward; }
    int GetRequiredValue(int level) const override { return At(level).requiredValue; }
    std::string IconName(int level) const override { return At(level).iconName; }
    std::string LocalisationDescription(int level) const override { return Localised(At(level).description); }
    std::string LocalisationName(int level) const override { return Localised(At(level).name); }
};

class LevelAchievement final : public GenericLevelAchievement<AchievementLevelDesc> {
    COMPONENT(LevelAchievement, MicroAchievement, levels)
};
