#pragma once

#include "engine/scene/Scene.h"
#include "frame/data/Stored.h"
#include "meta/achievements/MicroAchievementType.h"

/// A goal that pays coins. All that is saved of it is its level: the number of times that it has been reached.
class MicroAchievement : public Component {
public:
    /// After the level has risen and the reward is paid.
    static inline Event<MicroAchievement&> OnReaching;

    MicroAchievementType Type() const { return type; }
    MicroAchievementGroupType GroupType() const { return groupType; }
    /// The number of times reached, up to LevelCount.
    Stored<int> AchievementLevel() const;
    /// The most levels that can be reached.
    virtual int LevelCount() const { return std::numeric_limits<int>::max(); }
    bool IsReached() const { return AchievementLevel() > 0; }

    // Of the current level.
    int Reward() const { return GetRewardValue(AchievementLevel()); }
    int RequiredValue() const { return GetRequiredValue(AchievementLevel()); }
    std::string IconSpriteName() const { return IconName(AchievementLevel()); }
    std::string Name() const { return LocalisationName(AchievementLevel()); }
    std::string Description() const { return LocalisationDescription(AchievementLevel()); }

    /// Progress in this run; it stops at the required value.
    int CurrentValue() const { return currentValue; }
    void SetCurrentValue(int value) { currentValue = std::min(value, RequiredValue()); }

    /// Raises the level and pays at every call: the caller decides when it is earned.
    virtual void ReachAchievement();

protected:
    void Awake() override;

    static std::string Localised(const std::string& key);

    virtual int GetRewardValue(int level) const = 0;
    virtual int GetRequiredValue(int level) const = 0;
    virtual std::string IconName(int level) const = 0;
    virtual std::string LocalisationDescription(int level) const = 0;
    virtual std::string LocalisationName(int level) const = 0;

private:
    static inline const StoredFamily<int> storedLevels =
        StoredFamily<int>::Over<MicroAchievementType>("{}level_key", StoredRule::Level());

    MicroAchievementType type = MicroAchievementType::None;
    MicroAchievementGroupType groupType = MicroAchievementGroupType::None;
    int currentValue = 0;

    COMPONENT(MicroAchievement, Component, type, groupType)
};
