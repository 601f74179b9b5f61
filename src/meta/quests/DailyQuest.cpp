/*
 * Moves a quest through its states and writes each change to values stored under the quest's type,
 * so two objects of one type share their state. Progress goes through SetProgress, which either
 * stores it or completes the quest, and static events tell the listeners.
 */
#include "meta/quests/DailyQuest.h"

#include "frame/data/Settlement.h"
#include "frame/util/StuffUtility.h"
#include "gui/core/LocalisationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(DailyQuest)

namespace {

const PayingFlow QuestClaimFlow{"quest-claim"};

}  // namespace

float DailyQuest::ProgressShare() const {
    return Progress() / static_cast<float>(std::max(RequiredValueToComplete(), 1));
}

void DailyQuest::SetProgress(float value) {
    if (value >= static_cast<float>(RequiredValueToComplete())) {
        // The stored progress stays where it was: a quest at 9 of 10 that gains 1 is complete, yet
        // Progress still returns 9.
        CompleteQuest();
        return;
    }
    Value(progress) = value;
    if (value > 0) OnQuestProgress(*this);
}

void DailyQuest::StartQuest() {
    GenerateQuest();
    // It has to follow the draw, because SetProgress compares with the stored requirement.
    SetProgress(0);
    Enter(State::InProgress);
}

void DailyQuest::CompleteQuest() {
    // The state changes before the event, so listeners already find the quest complete.
    Enter(State::Complete);
    StatisticsManager::TotalDailyQuestFinished += 1;
    StatisticsManager::DailyMissionsCompletePerDay += 1;
    StatisticsManager::SendAnalytics(EngineAnalitics::MISSION_COMPLETE);
    OnQuestComplete(*this);
}

Settled DailyQuest::GetReward() {
    return Settle({.flow = QuestClaimFlow,
                   .goods = [this](const Settling& settling) { StatisticsManager::AddCoins(Reward(), settling); },
                   .claim = Claim::Once(Value(claimed), true, [this] { Enter(State::Claimed); })});
}

std::string DailyQuest::LocalisationName() const {
    return LocalisationManager::LocalizedStringOrSource(achievementName);
}

std::string DailyQuest::LocalisationDescription() const {
    return LocalisationManager::LocalizedStringOrSource(description);
}

void DailyQuest::SetReward(int value) {
    Value(reward) = StuffUtility::RoundUp(value, 5);
}

void DailyQuest::Advance(float amount) {
    if (IsInProgress()) SetProgress(Progress() + amount);
}

void DailyQuest::Enter(State state) {
    // One flag at most is set; Idle is the state with none.
    Value(inProgress) = state == State::InProgress;
    Value(complete) = state == State::Complete;
    Value(claimed) = state == State::Claimed;
}
