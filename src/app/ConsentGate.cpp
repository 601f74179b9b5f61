/*
 * Starts the analytics bridges and holds back the launch until the player has been through the
 * popups of their test group. Run waits for the privacy bridge; OnPrivacyInitialized then lets a
 * returning player pass at once, or subscribes to the answers and shows the first popup. An answer
 * leads to the next popup or to Pass, which records that the gate is behind the player and calls
 * the launch back.
 */
#include "app/ConsentGate.h"

#include "engine/core/Random.h"
#include "frame/app/CustomDebug.h"
#include "gui/core/GUIManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/analytics/QvAppsflyerManager.h"
#include "platform/analytics/QvFirebaseManager.h"
#include "platform/analytics/QvTenjinManager.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "services/age/AgePopup.h"
#include "services/analytics/AnalyticsKeys.h"

GDPRTestGroup ConsentGate::GroupFor(float draw) {
    if (draw <= 0.33f) return GDPRTestGroup::Usual;
    return draw <= 0.66f ? GDPRTestGroup::WithAgePopup : GDPRTestGroup::OnlyAgePopup;
}

void ConsentGate::Run(Callback<> callback) {
    // Kept before Initialize is called, as that may lead to Pass before Run returns.
    onPassed = std::move(callback);
    if (CurrentGDPRGroup == GDPRTestGroup::None) {
        CurrentGDPRGroup = GroupFor(Random::Value());
        CustomDebug::Log("{}", EnumName(CurrentGDPRGroup.Get()));
    }
    QvPrivacyManager::Instance()->Initialize(Bind(this, &ConsentGate::OnPrivacyInitialized));
}

void ConsentGate::OnPrivacyInitialized() {
    QvAppsflyerManager::Initialize();
    QvTenjinManager::Initialize();
    QvFirebaseManager::Initialize();
    if (IsGDPRPassed) return Pass();

    QvPrivacyManager::OnFirstPopupResult.Add(this, &ConsentGate::QvPrivacyManager_OnFirstPopupResult);
    // Either answer will do: the bridge stores it and sends it on.
    QvPrivacyManager::OnSecondPopupResult.Add(this, &ConsentGate::Pass);
    AgePopup::OnAgeSelected.Add(this, &ConsentGate::AgePopup_OnAgeSelected);

    if (CurrentGDPRGroup == GDPRTestGroup::OnlyAgePopup) {
        StatisticsManager::SendAnalytics(AnalyticsKeys::EngineAnalitics::ONLY_AGE_GDPR);
        GUIManager::ShowPopup(PopupType::SelectAge);
    } else {
        StatisticsManager::SendAnalytics(CurrentGDPRGroup == GDPRTestGroup::Usual
                                             ? AnalyticsKeys::EngineAnalitics::GDPR_WITHOUT_AGE
                                             : AnalyticsKeys::EngineAnalitics::GDPR_WITH_AGE);
        QvPrivacyManager::Instance()->ShowFirstSystemPopup();
    }
}

void ConsentGate::QvPrivacyManager_OnFirstPopupResult(bool isAccepted) {
    // The other button opens the terms, and the bridge asks again when the player returns.
    if (!isAccepted) return;
    if (CurrentGDPRGroup == GDPRTestGroup::Usual) return QvPrivacyManager::Instance()->ShowSecondSystemPopup();
    GUIManager::ShowPopup(PopupType::SelectAge);
}

// In OnlyAgePopup either answer passes. In WithAgePopup only a player for whom isAgeForTarget is
// true still has the second popup to answer.
void ConsentGate::AgePopup_OnAgeSelected(bool isAgeForTarget) {
    if (CurrentGDPRGroup == GDPRTestGroup::OnlyAgePopup || !isAgeForTarget) return Pass();
    QvPrivacyManager::Instance()->ShowSecondSystemPopup();
}

void ConsentGate::Pass() {
    IsGDPRPassed = true;
    // The member is emptied before the call, so the gate no longer holds the callback while the
    // launch runs.
    std::exchange(onPassed, nullptr)();
}
