// The half of StatisticsManager that talks to the analytics services.

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/host/Application.h"
#include "frame/data/Settlement.h"
#include "levels/LevelsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/adverts/QvTapjoyManager.h"
#include "platform/analytics/QvAppsflyerManager.h"
#include "platform/analytics/QvFacebookManager.h"
#include "platform/analytics/QvFirebaseManager.h"
#include "platform/analytics/QvTenjinManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/UserProperties.h"

using namespace AnalyticsKeys;

namespace {

// In the order of tutorialPhases, whose index also picks the entry here and in TutorialEnds, so
// all three arrays must keep the same order and length.
constexpr std::string_view TutorialStarts[] = {EngineAnalitics::TUTORIAL_1_START, EngineAnalitics::TUTORIAL_2_START,
                                               EngineAnalitics::TUTORIAL_3_START};
constexpr std::string_view TutorialEnds[] = {EngineAnalitics::TUTORIAL_1_FINISHED, EngineAnalitics::TUTORIAL_2_FINISHED,
                                             EngineAnalitics::TUTORIAL_3_FINISHED};

}  // namespace

// Within a settlement, the services hear only once its save holds what they are told, and never if it is undone.
void StatisticsManager::SendAnalytics(std::string_view key, const AnalyticsParameters& values) {
    // The name is copied because the lambda may run after this call has returned, when the text
    // behind the view may be gone.
    AfterSettling([name = std::string(key), values] {
        EngineAnalytics::CustomEvent(name, values);
        if (values.empty()) {
            QvFirebaseManager::LogEvent(name);
        } else {
            QvFirebaseManager::LogEvent(name, values);
        }
    });
}

void StatisticsManager::SendSimpleEvent(std::string_view eventName, AnalyticsType analyticsType) {
    // The build is tested here, when the event is asked for, not when it goes out.
    if (eventName.empty() || !IsEventsSendAvailable()) return;

    AfterSettling([name = std::string(eventName), analyticsType] {
        // The flags are tested one by one, so a single event can go to several services.
        if (HasFlag(analyticsType, AnalyticsType::Engine)) EngineAnalytics::CustomEvent(name);
        if (HasFlag(analyticsType, AnalyticsType::Firebase)) QvFirebaseManager::LogEvent(name);
        if (HasFlag(analyticsType, AnalyticsType::AppsFlyer)) QvAppsflyerManager::LogEvent(name);
        if (HasFlag(analyticsType, AnalyticsType::Tenjin)) QvTenjinManager::LogEvent(name);
        if (HasFlag(analyticsType, AnalyticsType::Tapjoy)) QvTapjoyManager::LogEvent(name);
        if (HasFlag(analyticsType, AnalyticsType::Facebook)) QvFacebookManager::LogEvent(name, 0.0);
    });
}

bool StatisticsManager::IsEventsSendAvailable() {
    return !Application::IsDevelopment();
}

// Adds one to the session's matches at each call, whatever the value, so a call meant only to
// correct the stored count would also count a match and send the collisions gathered so far.
void StatisticsManager::SetMatchCount(int value) {
    matchCount = value;
    const int held = matchCount;  // As its rule keeps it.
    ++Instance()->matchPerSessionCount;
    if (UA::IsMilestone(UA::MATCHES_COUNT_EVENT_NUMBERS, held)) {
        SendSimpleEvent(UA::MATCHES_COUNT_PREFIX + ToText(held), AnalyticsType::DefaultAd);
    }
    QvFirebaseManager::SetUserProperty(UserProperties::MATCHES_COUNT, ToText(held));
    SendCollisionEvent();
}

void StatisticsManager::CountMatch() {
    // With 9 stored, the count becomes 10 here. SetMatchCount then writes the same 10 back and
    // does the reporting, so the match is counted once.
    matchCount += 1;
    SetMatchCount(matchCount);
}

void StatisticsManager::SetSessionsCount(int value) {
    sessionsCount = value;
    // Read back because the store may keep another value than the one given, and the milestone and
    // the property must agree with what is stored.
    const int held = sessionsCount;
    if (UA::IsMilestone(UA::SESSIONS_COUNT_EVENT_NUMBERS, held)) {
        SendSimpleEvent(UA::SESSIONS_COUNT_PREFIX + ToText(held), AnalyticsType::AppsFlyer);
    }
    QvFirebaseManager::SetUserProperty(UserProperties::SESSIONS_COUNT, ToText(held));
}

void StatisticsManager::CountSession() {
    sessionsCount += 1;
    SetSessionsCount(sessionsCount);
}

void StatisticsManager::SendCollisionEvent() {
    const auto report = [](std::string_view name, int count) {
        // An obstacle that was not hit sends no event, rather than one with a count of zero.
        if (count <= 0) return;
        SendAnalytics(name, {{ParametersKeys::COUNT, count},
                             {ParametersKeys::LEVEL_NM, LevelsManager::CurrentStageLevelID().Get()}});
    };
    // Taken and zeroed in one step, so the same hits are not reported again by the next call.
    const Collisions hits = std::exchange(Instance()->collisions, {});
    report(EngineAnalitics::OBSTRUCTION_GUN, hits.cannonball);
    report(EngineAnalitics::OBSTRUCTION_BLOCK, hits.snowPlatform);
    report(EngineAnalitics::OBSTRUCTION_STICK, hits.stickyWall);
    report(EngineAnalitics::OBSTRUCTION_SPIKES, hits.spikes);
    report(EngineAnalitics::OBSTRUCTION_TRAMPOLINE, hits.trampoline);
}

void StatisticsManager::CheckRetentionEvents(bool isEnteredBackground) {
    if (isEnteredBackground || !IsNeedSendRetentionEvents) return;

    // A clock that is set back goes on counting under the latest day seen.
    if (const int today = (DateTime::UtcNow() - FirstLaunchTime().Get()).Days(); today > DayForCurrentDayReturnCount) {
        DayForCurrentDayReturnCount = today;
        CurrentDayReturnCount = 0;
    }
    // With day 1 stored, the first return on day 3 stores 3 and clears the count above, then makes
    // it 1 here. A second return that day finds 3 not greater than 3, keeps the count and makes it
    // 2.
    CurrentDayReturnCount += 1;

    const int day = DayForCurrentDayReturnCount;
    const int returns = CurrentDayReturnCount;
    // Only the first return of a day may report it, or every later one that day would send the
    // same event again.
    if (returns == 1 && UA::IsMilestone(UA::RETENTION_DAYS_EVENT_NUMBERS, day)) {
        SendSimpleEvent(UA::RETENTION_PREFIX + ToText(day), AnalyticsType::AppsFlyer);
    }
    // Day and count must both be milestones. If 2 and 3 are listed, the third return on day 2
    // sends the prefix followed by 2_3.
    if (UA::IsMilestone(UA::RETURN_DAYS_EVENT_NUMBERS, day) &&
        UA::IsMilestone(UA::RETURN_COUNT_EVENT_NUMBERS, returns)) {
        SendSimpleEvent(fmt::format("{}{}_{}", UA::RETURN_PREFIX, day, returns), AnalyticsType::AppsFlyer);
    }
}

void StatisticsManager::TutorialPhaseStart() {
    // Finds the first phase still false, whatever follows it: with true, false, true it stops at
    // index 1, which picks the second start event. Reaching the end means that all phases are
    // complete and nothing is sent.
    const auto* phase = std::ranges::find(tutorialPhases, false, &Stored<bool>::Get);
    if (phase == std::end(tutorialPhases)) return;
    SendAnalytics(TutorialStarts[phase - tutorialPhases], {{ParametersKeys::MINUTES_IN_GAME, MinutesInGame()}});
}

void StatisticsManager::SetTutorialPhase(int index, bool isComplete) {
    tutorialPhases[index] = isComplete;
    SendAnalytics(TutorialEnds[index], {{ParametersKeys::MINUTES_IN_GAME, MinutesInGame()}});
}

void StatisticsManager::SetTotal(const Stored<int>& total, int value) {
    total = value;
    TellTotal(total);
}

void StatisticsManager::AddToTotal(const Stored<int>& total, int amount) {
    total += amount;
    TellTotal(total);
}

// The total's store key doubles as the name of its user property, so changing the key changes
// both. The value is read when the lambda runs: with 10 stored and two additions of 5 in one
// settlement, both report 20.
void StatisticsManager::TellTotal(const Stored<int>& total) {
    // The total as it is once saved, or as a settlement that is undone left it: then nothing is told.
    AfterSettling([total] { QvFirebaseManager::SetUserProperty(total.Key(), ToText(total.Get())); });
}
