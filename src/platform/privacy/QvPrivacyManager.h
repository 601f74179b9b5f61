#pragma once

#include "engine/host/Application.h"
#include "frame/app/SingletonBehaviour.h"

struct AdvertisingIdentifier;

enum class PrivacyPluginResponse { None, AppInitializationAvailable };

/// Runs the player's consent: tells the SDK bridges of it, shows the phone's two consent popups, keeps the player's
/// record on the privacy server up to date, and wipes and blocks the game once the server reports that record deleted.
/// Which popups a player sees, and in what order, is for the GameManager to say.
class QvPrivacyManager final : public SingletonBehaviour<QvPrivacyManager> {
public:
    static inline Event<> OnFirstGDPRPopupReadyToShow;
    static inline Event<> OnPersonalDataDeletingDetect;
    /// False when the player leaves to read the terms; the popup then returns by itself.
    static inline Event<bool> OnFirstPopupResult;
    static inline Event<bool> OnSecondPopupResult;
    static inline Event<> OnNeedAgePopupShow;
    static inline Callback<> OnFirstPopupNeed;

    static void SetUserConsent(bool isConsentAvailable);
    static bool IsPrivacyButtonAvailable();

    /// Must run before any SDK is initialised. Answers inside the call.
    void Initialize(const Callback<PrivacyPluginResponse>& callback);
    /// The terms of use, after a short delay.
    void ShowFirstSystemPopup();
    /// Consent to personalised adverts.
    void ShowSecondSystemPopup();
    /// Answers whether it succeeded, and the address. It carries a token, so never log it.
    void GetTermsAndPolicyURI(Callback<bool, const std::string&> callback);

    // A flow that goes by the player's location, for a game without test groups.
    void CheckShowingPopup();
    void TriggerInitCallback(PrivacyPluginResponse responseType, bool isConsentAvailable);

    Callback<PrivacyPluginResponse> initCallback;

private:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;

    void OpenFirstSystemPopup();
    void FirstPopupFirstButtonClick();
    void FirstPopupSecondButtonClick();
    void SecondPopupFirstButtonClick();
    void SecondPopupSecondButtonClick();
    void ClickedSecondPopupButton(bool isAcceptButton);
    void ProcessEeaCallback(bool isEEALocation);
    void TriggerDataDeletingActions();
    void ShowDataDeletedSystemPopup();

    void SendStartPopupsAnalytics();
    void SendAnalytics(const std::string& name, int count) const;

    void CheckIdfa();
    void FetchIdfa(Callback<> fetchCallback);
    void FetchFirebaseId();
    /// The callback runs once, whatever the outcome.
    void CheckUserStatus(Callback<> callback, bool isResponseTimeLimited);

    // A message is repeated until it has arrived, and its flag keeps a second copy from starting meanwhile.
    void TriggerAgreementSendActions();
    void TriggerAddUserIDFASendActions();
    void TriggerAddFirebaseIdSendActions();
    void SendAgreementMessage();
    void SendAddUserIdfaMessage();
    void SendAddUserFirebaseIdMessage();
    void Retry(void (QvPrivacyManager::*send)());

    void QvInternetReachabilityManager_OnInternetReachabilityChanged(NetworkReachability reachability);
    void QvFirebaseManager_OnInitialize();

    std::string idfa;
    std::string firebaseId;
    bool isFirebaseAnalyticsInitialized = false;
    bool isNeedShowFirstSystemPopupOnGameFocus = false;
    bool isAgreementSendScheduled = false;
    bool isAddUserIDFASendScheduled = false;
    bool isAddFirebaseIdSendScheduled = false;

    COMPONENT(QvPrivacyManager, Component)
};
