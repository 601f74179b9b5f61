#pragma once

#include "flight/obstacles/ObstacleTypes.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/data/Stored.h"

class DailyQuest;
enum class DailyQuestType;

/// Holds one of each kind of quest, draws the day's set from them on entering the menu, and pays for those completed.
class DailyQuestManager final : public SingletonBehaviour<DailyQuestManager> {
public:
    using QuestList = std::vector<Ref<DailyQuest>>;

    /// The last quest of the set is complete.
    static inline Event<> OnCurrentMissionsComplete;
    static inline Event<> OnQuestGetReward;

    /// Of the last daily draw.
    static inline const Stored<DateTime> LastQuestDate{"last_quest_date", StoredRule::Period(TimeSpan::FromDays(1))};
    /// The set is complete, and its main prize not yet taken.
    static inline const Stored<bool> IsDailyQuestsRewardReady{"daily_quests_reward_ready", StoredRule::Flag()};
    /// The day's one refresh has been used.
    static inline const Stored<bool> IsRefresh{"daily_quests_refresh", StoredRule::Flag()};

    const QuestList& Quests() const { return quests; }
    const QuestList& QuestsInProgress() const { return questsInProgress; }
    const QuestList& CompletedQuests() const { return completedQuests; }
    const QuestList& ClaimedQuests() const { return claimedQuests; }
    int MaxQuestsCountInProgress() const { return maxQuestsCountInProgress; }
    /// Puts those nearest to completion first.
    void SortQuestsInProgress();

    /// A whole day after the last draw. A set of which nothing has been completed is kept for longer.
    bool IsNewQuestAvailable() const;
    /// The daily draw, if it is due. Whatever was not claimed is gone.
    void GenerateNewQuest();
    /// A new set at once, which leaves the time of the next daily draw as it is.
    void Refresh();
    /// Unless the set is full, or has it already.
    void StartNewQuest(DailyQuest* quest);
    /// Does nothing unless a quest of the type is complete and unclaimed.
    void GetReward(DailyQuestType type);

    // These two act on the quest of that type, if it is in progress.
    void ReportProgress(DailyQuestType type);
    void ResetQuest(DailyQuestType type);

    /// In the player's language; empty for a type that has no name.
    std::string GetObstacleNameByType(ObstacleTypes type) const;

private:
    struct ObstacleName {
        ObstacleTypes obstacleType = ObstacleTypes::None;
        std::string localisationString;

        RECORD(ObstacleName, obstacleType, localisationString)
    };

    void Awake() override;
    bool IsSetFull() const { return std::ssize(questsInProgress) >= maxQuestsCountInProgress; }
    void GameManager_OnGameLoaded();
    void DailyQuest_OnQuestComplete(DailyQuest& quest);

    int maxQuestsCountInProgress = 3;
    QuestList questsTemplates;
    std::vector<ObstacleName> obstaclesName;

    QuestList quests;
    QuestList questsInProgress;
    QuestList completedQuests;
    QuestList claimedQuests;

    COMPONENT(DailyQuestManager, Component, maxQuestsCountInProgress, questsTemplates, obstaclesName)
};
