/*
 * Keeps the day's quests in three lists, in progress, completed and claimed, which mirror the
 * flags that each quest stores. Loading the game rebuilds the lists from those flags, and entering
 * the main menu draws a new set if one is due. A finished quest reports itself through a static
 * event, which moves it to the completed list; GetReward moves it on to the claimed one. The lists
 * themselves are not stored, so a quest's state and its list must change together.
 */
#include "meta/quests/DailyQuestManager.h"

#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "frame/util/ArrayExtention.h"
#include "gui/core/LocalisationManager.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/quests/DailyQuest.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/device/NotificationManager.h"

using namespace AnalyticsKeys;

REGISTER(DailyQuestManager)

namespace {

DailyQuest* Find(const DailyQuestManager::QuestList& list, DailyQuestType type) {
    const auto found = std::ranges::find(list, type, &DailyQuest::GetType);
    return found == list.end() ? nullptr : found->Get();
}

}  // namespace

void DailyQuestManager::SortQuestsInProgress() {
    // Stable, so quests with equal shares keep their order.
    std::ranges::stable_sort(questsInProgress, std::greater(), &DailyQuest::ProgressShare);
}

bool DailyQuestManager::IsNewQuestAvailable() const {
    const DateTime now = GameManager::CurrentDateTime();
    // Days counts whole days: 23 hours after the draw it is 0, after 25 hours it is 1. A set that
    // still has its full number in progress blocks the draw, however old it is.
    return StatisticsManager::IsTutorialComplete() && (now - LastQuestDate.Get()).Days() > 0 && !IsSetFull();
}

void DailyQuestManager::GenerateNewQuest() {
    if (!IsNewQuestAvailable()) return;

    const DateTime now = GameManager::CurrentDateTime();
    StatisticsManager::DailyMissionsCompletePerDay = 0;
    StatisticsManager::DailyMissionsGetRewardPerDay = 0;
    // This also ends the condition checked above, so entering the menu again today draws nothing.
    LastQuestDate = now;
    NotificationManager::RegisterNotification(NotificationManager::LocalNotificationType::DailyQuest, now.AddDays(1),
                                              1);
    Refresh();
    IsRefresh = false;
}

void DailyQuestManager::Refresh() {
    questsInProgress.clear();
    completedQuests.clear();
    claimedQuests.clear();
    // Quests dropped here do not return before the next load, since only loading fills this list.
    std::erase_if(quests, [](const Ref<DailyQuest>& quest) { return !quest->IsQuestAvailable(); });
    for (const Ref<DailyQuest>& quest : quests) quest->ClearQuest();

    // The pool is a copy from which each drawn quest is removed, so none is drawn twice and the
    // loop ends even when there are too few. With room for 3 and only 2 available, the set has 2.
    for (QuestList pool = quests; !pool.empty() && !IsSetFull();) {
        const Ref<DailyQuest> drawn = ArrayExtention::RandomObject(pool);
        StartNewQuest(drawn.Get());
        std::erase(pool, drawn);
    }
    IsDailyQuestsRewardReady = false;
}

void DailyQuestManager::StartNewQuest(DailyQuest* quest) {
    if (!quest || IsSetFull() || std::ranges::count(questsInProgress, quest, &Ref<DailyQuest>::Get) > 0) return;
    quest->StartQuest();
    questsInProgress.emplace_back(quest);
}

void DailyQuestManager::GetReward(DailyQuestType type) {
    DailyQuest* quest = Find(completedQuests, type);
    // If the payment is undone, the quest stays in the completed list and can be claimed again.
    if (!quest || quest->GetReward() == Settled::Undone) return;
    std::erase(completedQuests, quest);
    claimedQuests.emplace_back(quest);
    OnQuestGetReward();
}

void DailyQuestManager::ReportProgress(DailyQuestType type) {
    // This step can complete the quest, which takes it out of questsInProgress, so do not call it
    // while walking that list.
    if (DailyQuest* quest = Find(questsInProgress, type)) quest->SetProgress(quest->Progress() + 1);
}

void DailyQuestManager::ResetQuest(DailyQuestType type) {
    if (DailyQuest* quest = Find(questsInProgress, type)) quest->StartQuest();
}

std::string DailyQuestManager::GetObstacleNameByType(ObstacleTypes type) const {
    const auto found = std::ranges::find(obstaclesName, type, &ObstacleName::obstacleType);
    return found == obstaclesName.end() ? "" : LocalisationManager::LocalizedStringOrSource(found->localisationString);
}

void DailyQuestManager::Awake() {
    SingletonBehaviour::Awake();
    DailyQuest::OnQuestComplete.Add(this, &DailyQuestManager::DailyQuest_OnQuestComplete);
    GameManager::OnGameLoaded.Add(this, &DailyQuestManager::GameManager_OnGameLoaded);
    StageLevelStateMachineState::OnLevelStateEnter.Add(this, [this](StageLevelStates state) {
        if (state == StageLevelStates::MainMenu) GenerateNewQuest();
    });
}

void DailyQuestManager::GameManager_OnGameLoaded() {
    for (const Ref<DailyQuest>& original : questsTemplates) {
        // The stored state of a quest that is skipped here is not read, so it enters none of the
        // lists.
        if (!original->IsQuestAvailable()) continue;
        const Ref<DailyQuest> quest = Instantiate(*original, &GetTransform());
        quests.push_back(quest);
        if (quest->IsInProgress()) {
            questsInProgress.push_back(quest);
        } else if (quest->IsComplete()) {
            completedQuests.push_back(quest);
        } else if (quest->IsClaimed()) {
            claimedQuests.push_back(quest);
        }
    }
}

void DailyQuestManager::DailyQuest_OnQuestComplete(DailyQuest& quest) {
    // Completing a quest outside the current set must not move it or finish the set.
    if (std::erase(questsInProgress, &quest) == 0) return;
    completedQuests.emplace_back(quest);
    if (!questsInProgress.empty()) return;

    IsDailyQuestsRewardReady = true;
    StatisticsManager::SendAnalytics(EngineAnalitics::MISSION_MAINPRIZE_COMPLETED);
    OnCurrentMissionsComplete();
}
