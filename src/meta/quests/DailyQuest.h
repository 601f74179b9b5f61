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
enum class Settled;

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

    bool IsInProgress() const { return Value(inProgress); }
    bool IsComplete() const { return Value(complete); }
    bool IsClaimed() const { return Value(claimed); }

    int RequiredValueToComplete() const { return Value(requiredValue); }
    int Reward() const { return Value(reward); }
    float Progress() const { return Value(progress); }
    /// From 0 to 1.
    float ProgressShare() const;
    /// A value that meets the requirement completes the quest, and is not stored.
    void SetProgress(float value);

    /// Draws a new requirement and reward, and begins from nothing.
    void StartQuest();
    void ClearQuest() { Enter(State::Idle); }
    void CompleteQuest();
    /// Pays whatever the state: DailyQuestManager::GetReward is the one that checks.
    /// Pays its coins once; undone, it stays complete.
    Settled GetReward();

protected:
    virtual void GenerateQuest() = 0;
    virtual std::string LocalisationName() const;
    virtual std::string LocalisationDescription() const;

    void SetRequiredValueToComplete(int value) { Value(requiredValue) = value; }
    /// Stores the next multiple of 5 above.
    void SetReward(int value);
    /// Only counts while the quest is in progress.
    void Advance(float amount = 1);

    /// This quest's member of a family of keys.
    template <class T>
    Stored<T> Value(const StoredFamily<T>& family) const {
        return family[EnumName(type)];
    }

private:
    enum class State { Idle, InProgress, Complete, Claimed };

    static inline const StoredFamily<bool> inProgress =
        StoredFamily<bool>::Over<DailyQuestType>("is_quest_in_progress_{}", StoredRule::Flag());
    static inline const StoredFamily<bool> complete =
        StoredFamily<bool>::Over<DailyQuestType>("is_complete_{}", StoredRule::Flag());
    static inline const StoredFamily<bool> claimed =
        StoredFamily<bool>::Over<DailyQuestType>("is_claimed_{}", StoredRule::Flag());
    static inline const StoredFamily<float> progress =
        StoredFamily<float>::Over<DailyQuestType>("quest_progress_{}", StoredRule::Measure(0));
    static inline const StoredFamily<int> requiredValue =
        StoredFamily<int>::Over<DailyQuestType>("quest_required_value{}", StoredRule::Count());
    static inline const StoredFamily<int> reward =
        StoredFamily<int>::Over<DailyQuestType>("reward_{}", StoredRule::Count());

    void Enter(State state);

    DailyQuestType type = DailyQuestType::None;
    std::string iconSpriteName;
    std::string description;      ///< The key of the task's text.
    std::string achievementName;  ///< The key of its title.

    COMPONENT(DailyQuest, Component, type, iconSpriteName, description, achievementName)
};
