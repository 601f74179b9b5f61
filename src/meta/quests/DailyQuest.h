#pragma once

#include "engine/scene/Scene.h"
#include "frame/data/Stored.h"

/// The names are part of stored keys.
enum class DailyQuestType {
    None,
    OpenNChests,
    FlyInTheSkyForNSeconds,
    PlayNTimesQuest,
    SpendNCoinsQuest,
    ClaimNCoinsQuest,
    CollideWithObstacleNTimesQuest,
    UseAbilityNTimesQuest,
    UseSlowMoNSecondsQuest,
    UseBoosterNTimeQuest,
    CompleteLevelFirstTimeQuest,
    CompleteNLevelsQuest,
};
ENUM(DailyQuestType, None, OpenNChests, FlyInTheSkyForNSeconds, PlayNTimesQuest, SpendNCoinsQuest, ClaimNCoinsQuest,
     CollideWithObstacleNTimesQuest, UseAbilityNTimesQuest, UseSlowMoNSecondsQuest, UseBoosterNTimeQuest,
     CompleteLevelFirstTimeQuest, CompleteNLevelsQuest)

/// A small task of the day that pays coins. It goes from idle through in progress and complete to claimed, and keeps
/// all of its state in the store, under the name of its type.
class DailyQuest : public Component {
public:
    /// It has advanced, and is not yet complete.
    static inline Event<DailyQuest&> OnQuestProgress;
    static inline Event<DailyQuest&> OnQuestComplete;

    DailyQuestType GetType() const { return type; }
    const std::string& IconSpriteName() const { return iconSpriteName; }
    std::string Name() const { return LocalisationName(); }
    std::string Description() const { return LocalisationDescription(); }
    /// Whether it may be drawn.
    virtual bool IsQuestAvailable() const { return true; }

    bool IsInProgress() const { return Value<bool>(IS_QUEST_IN_PROGRESS_PREFIX); }
    bool IsComplete() const { return Value<bool>(IS_QUEST_COMPLETE_PREFIX); }
    bool IsClaimed() const { return Value<bool>(IS_QUEST_CLAIMED_PREFIX); }

    int RequiredValueToComplete() const { return Value<int>(QUEST_REQUIRED_VALUE_PREFIX); }
    int Reward() const { return Value<int>(REWARD_PREFIX); }
    float Progress() const { return Value<float>(QUEST_PROGRESS_PREFIX); }
    /// From 0 to 1.
    float ProgressShare() const;
    /// A value that meets the requirement completes the quest, and is not stored.
    void SetProgress(float value);

    /// Draws a new requirement and reward, and begins from nothing.
    void StartQuest();
    void ClearQuest() { Enter(State::Idle); }
    void CompleteQuest();
    /// Pays whatever the state: DailyQuestManager::GetReward is the one that checks.
    void GetReward();

protected:
    virtual void GenerateQuest() = 0;
    virtual std::string LocalisationName() const;
    virtual std::string LocalisationDescription() const;

    void SetRequiredValueToComplete(int value) { Value<int>(QUEST_REQUIRED_VALUE_PREFIX) = value; }
    /// Stores the next multiple of 5 above.
    void SetReward(int value);
    /// Only counts while the quest is in progress.
    void Advance(float amount = 1);

    template <class T>
    Stored<T> Value(const char* prefix) const {
        return {prefix + EnumName(type)};
    }

private:
    enum class State { Idle, InProgress, Complete, Claimed };

    static constexpr auto IS_QUEST_IN_PROGRESS_PREFIX = "is_quest_in_progress_";
    static constexpr auto IS_QUEST_COMPLETE_PREFIX = "is_complete_";
    static constexpr auto IS_QUEST_CLAIMED_PREFIX = "is_claimed_";
    static constexpr auto QUEST_PROGRESS_PREFIX = "quest_progress_";
    static constexpr auto QUEST_REQUIRED_VALUE_PREFIX = "quest_required_value";
    static constexpr auto REWARD_PREFIX = "reward_";

    void Enter(State state);

    DailyQuestType type = DailyQuestType::None;
    std::string iconSpriteName;
    std::string description;      ///< The key of the task's text.
    std::string achievementName;  ///< The key of its title.

    COMPONENT(DailyQuest, Component, type, iconSpriteName, description, achievementName)
};
