/*
 * Carries the player's consent from the popups to the SDK bridges, the stored privacy record and
 * the privacy server. Button handlers write to QvPrivacyRecord and raise events; the Trigger
 * methods send the agreement, the advertising identifier and the Firebase id, and repeat what
 * fails. The agreement has to arrive first, because its answer brings the user id that the other
 * two messages and CheckUserStatus need. CheckUserStatus in turn takes the deletion state and the
 * targeting flag from the server. Popup counters wait in the record until Firebase is ready.
 */
#include "platform/privacy/QvPrivacyManager.h"

#include "engine/host/Device.h"
#include "engine/host/EngineAnalytics.h"
#include "engine/host/LinkOpener.h"
#include "frame/app/Scheduler.h"
#include "platform/analytics/QvFirebaseManager.h"
#include "platform/application/QvInternetReachabilityManager.h"
#include "platform/core/QvActivity.h"
#include "platform/core/QvBridgeRegistry.h"
#include "platform/privacy/QvEeaLocationManager.h"
#include "platform/privacy/QvPrivacyRecord.h"
#include "platform/privacy/QvPrivacyServer.h"
#include "platform/privacy/QvPrivacySettings.h"

REGISTER(QvPrivacyManager)

namespace {

using Privacy = QvPrivacyRecord;

// SetUserConsent looks up each of these names in the bridge registry, so a bridge that is not
// listed here is not told of the consent by this class.
constexpr std::string_view CONSENT_API_CLASSES_NAMES[] = {
    "QvAppsflyerManager",  "QvFirebaseManager", "QvTenjinManager", "QvTapjoyManager",
    "QvFacebookManager",   "QvAdmobManager",    "QvTapdaqManager", "QvAppLovinManager",
    "QvIronSourceManager", "QvAppodealManager", "AppLovinManager"};

constexpr float MinFirstPopupDelay = 0.1f;
constexpr float StatusResponseTimeLimit = 0.5f;

void DisableEngineAnalyticsOnLoad() {
    EngineAnalytics::SetEnabled(false);
}

// This constant exists for its initialiser: the comma expression adds the hook during static
// initialisation and then yields true. Engine analytics are thus off from the first scene until
// TriggerInitCallback turns them on.
[[maybe_unused]] const bool isHooked = (Scene::OnBeforeFirstScene.Add(&DisableEngineAnalyticsOnLoad), true);

void ShowBlockingPopup(const std::string& title, const std::string& message,
                       const std::vector<QvAndroidButtonOnPopup>& buttons) {
    QvActivity::ShowPopup(title, message, /*isCancelable=*/false, buttons, /*isBoldAcceptButton=*/true);
}

}  // namespace

void QvPrivacyManager::SetUserConsent(bool isConsentAvailable) {
    for (const std::string_view name : CONSENT_API_CLASSES_NAMES)
        QvBridgeRegistry::Find(name).setUserConsent(isConsentAvailable);
}

bool QvPrivacyManager::IsPrivacyButtonAvailable() {
    return Privacy::WasPrivacyPopupsShown;
}

void QvPrivacyManager::Initialize(const Callback<PrivacyPluginResponse>& callback) {
    SetUserConsent(true);
    // The callback is run directly and is not kept in initCallback, which belongs to
    // TriggerInitCallback.
    callback(PrivacyPluginResponse::AppInitializationAvailable);
}

void QvPrivacyManager::Awake() {
    SingletonBehaviour::Awake();
    QvInternetReachabilityManager::OnInternetReachabilityChanged.Add(
        this, &QvPrivacyManager::QvInternetReachabilityManager_OnInternetReachabilityChanged);
    QvFirebaseManager::OnInitialize.Add(this, &QvPrivacyManager::QvFirebaseManager_OnInitialize);
}

void QvPrivacyManager::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    CheckIdfa();
    const auto blockIfDeleted = [this] {
        if (Privacy::WasPersonalDataDeleted) TriggerDataDeletingActions();
    };
    // There is no time limit, since nothing waits for this check: the game is blocked when the
    // answer comes. If the server gives none, the flag stored earlier still decides.
    CheckUserStatus(Bind(this, blockIfDeleted), /*isResponseTimeLimited=*/false);
}

void QvPrivacyManager::OnApplicationFocus(bool hasFocus) {
    // The focus test comes first, so that losing focus does not use up the flag. Taking the flag
    // with exchange brings the popup back once for each visit to the terms.
    if (!hasFocus || !std::exchange(isNeedShowFirstSystemPopupOnGameFocus, false)) return;
    ShowFirstSystemPopup();
    OnFirstPopupNeed();
    FetchIdfa({});
}

void QvPrivacyManager::ShowFirstSystemPopup() {
    OnFirstGDPRPopupReadyToShow();
    // A configured delay of 0 becomes 0.1, while one of 0.5 stays as it is.
    const float delay = std::max(QvPrivacySettings::AdditionalDelayBeforeFirstGDPRPopup(), MinFirstPopupDelay);
    Scheduler::Instance()->CallMethodWithDelay(this, &QvPrivacyManager::OpenFirstSystemPopup, delay);
}

void QvPrivacyManager::OpenFirstSystemPopup() {
    // Counts every showing, including those after the player comes back from the terms. The
    // counters are stored, and SendStartPopupsAnalytics sends them later.
    Privacy::TermsOfUsePopupShowCount += 1;
    ShowBlockingPopup(
        "Important", "By choosing ACCEPT, I agree with the Terms of Use and Privacy Policy.",
        {{"Terms of Use", Bind(this, &QvPrivacyManager::FirstPopupFirstButtonClick), ButtonIndex::Neutral},
         {"ACCEPT", Bind(this, &QvPrivacyManager::FirstPopupSecondButtonClick), ButtonIndex::Positive}});
}

void QvPrivacyManager::FirstPopupFirstButtonClick() {
    Privacy::TermsOfUsePopupDetailsClickCount += 1;
    LinkOpener::Open(QvPrivacySettings::TermsOfUseUri());
    // OnApplicationFocus reads this when the player returns, and shows the popup again.
    isNeedShowFirstSystemPopupOnGameFocus = true;
    OnFirstPopupResult(false);
}

void QvPrivacyManager::FirstPopupSecondButtonClick() {
    Privacy::TermsOfUsePopupAcceptClickCount += 1;
    OnFirstPopupResult(true);
}

void QvPrivacyManager::ShowSecondSystemPopup() {
    Privacy::ConsentPopupShowCount += 1;
    ShowBlockingPopup(
        "Important",
        "Tap ACCEPT to get better experience in the game and receive personalized ads. When you tap ACCEPT, you let "
        "our ad partners to reach you with personalized ads, delivering high quality content that is relevant to you, "
        "and process your data for this purpose. Such processing should help to ensure the quality of relevant titles "
        "and improve experience of users.  Check out our privacy policy to know who our ad partners are and what kind "
        "of data they process. You must be at least 16 years old to ACCEPT.",
        {{"Deny", Bind(this, &QvPrivacyManager::SecondPopupFirstButtonClick), ButtonIndex::Neutral},
         {"ACCEPT", Bind(this, &QvPrivacyManager::SecondPopupSecondButtonClick), ButtonIndex::Positive}});
}

void QvPrivacyManager::SecondPopupFirstButtonClick() {
    Privacy::ConsentPopupDenyClickCount += 1;
    // The choice is stored before the event is raised, so that its listeners already find it in
    // the record.
    ClickedSecondPopupButton(false);
    OnSecondPopupResult(false);
}

void QvPrivacyManager::SecondPopupSecondButtonClick() {
    Privacy::ConsentPopupAcceptClickCount += 1;
    ClickedSecondPopupButton(true);
    OnSecondPopupResult(true);
}

// The SDKs keep the consent that they were given at the start until the server's targeting flag changes it.
void QvPrivacyManager::ClickedSecondPopupButton(bool isAcceptButton) {
    // A refusal counts as shown too, so CheckShowingPopup does not start the popups again for a
    // player who chose Deny.
    Privacy::WasPrivacyPopupsShown = true;
    Privacy::IsUserConsentAvailable = isAcceptButton;
    // Offline, nothing is queued here. The agreement is still owed, and the reachability handler
    // sends it when the network returns.
    if (Application::IsOnline()) TriggerAgreementSendActions();
}

void QvPrivacyManager::CheckShowingPopup() {
    // Deletion outranks the other states. After it, a player who has already answered gets no
    // consent popup: the agreement is sent if the server lacks it, or else the advertising
    // identifier is compared with the saved one.
    if (Privacy::WasPersonalDataDeleted) {
        TriggerDataDeletingActions();
    } else if (Privacy::WasPrivacyPopupsShown) {
        if (Privacy::WasIdfaSavedOnServer) {
            CheckIdfa();
        } else if (Application::IsOnline()) {
            TriggerAgreementSendActions();
        }
    } else if (Application::IsOnline()) {
        QvEeaLocationManager::RequestIsEeaLocation(Bind(this, &QvPrivacyManager::ProcessEeaCallback));
    } else if (Privacy::IsLastPositionInEurope) {
        ShowFirstSystemPopup();
    } else {
        OnNeedAgePopupShow();
    }
}

void QvPrivacyManager::ProcessEeaCallback(bool isEEALocation) {
    // Kept so that a later start without a network can go by the last known place.
    Privacy::IsLastPositionInEurope = isEEALocation;
    isEEALocation ? OnFirstPopupNeed() : OnNeedAgePopupShow();
}

void QvPrivacyManager::TriggerInitCallback(PrivacyPluginResponse responseType, bool isConsentAvailable) {
    // The bridges get the consent before initCallback runs, so whatever that callback starts comes
    // after it.
    SetUserConsent(isConsentAvailable);
    EngineAnalytics::SetEnabled(true);
    FetchFirebaseId();
    SendStartPopupsAnalytics();
    initCallback(responseType);
}

void QvPrivacyManager::TriggerDataDeletingActions() {
    Privacy::DeleteEverythingElse();
    ShowDataDeletedSystemPopup();
    OnPersonalDataDeletingDetect();
}

void QvPrivacyManager::ShowDataDeletedSystemPopup() {
    SendAnalytics("deleted_data_popup_show", 1);
    // With no buttons and no way to cancel, the popup gives the player nothing to close it with.
    ShowBlockingPopup("Data removal",
                      "Your data is being deleted. Please reinstall the game to start from the very beginning.", {});
}

void QvPrivacyManager::SendStartPopupsAnalytics() {
    // Called both from TriggerInitCallback and when Firebase becomes ready. Too early a call
    // leaves the counters stored for the later one, and a repeated call finds them at zero and
    // sends nothing.
    if (!isFirebaseAnalyticsInitialized) return;
    for (const Stored<int>& counter : {Privacy::TermsOfUsePopupShowCount, Privacy::TermsOfUsePopupAcceptClickCount,
                                       Privacy::TermsOfUsePopupDetailsClickCount, Privacy::ConsentPopupShowCount,
                                       Privacy::ConsentPopupAcceptClickCount, Privacy::ConsentPopupDenyClickCount}) {
        // Cleared first, so that a start cut short in the middle sends nothing twice.
        const int count = counter;
        counter = 0;
        SendAnalytics(counter.Key(), count);
    }
}

void QvPrivacyManager::SendAnalytics(const std::string& name, int count) const {
    // An event carries no number, so a count of 3 becomes three events of the same name, and 0
    // sends none.
    for (int sent = 0; sent < count; ++sent) {
        EngineAnalytics::CustomEvent(name);
        if (isFirebaseAnalyticsInitialized) QvFirebaseManager::LogEvent(name);
    }
}

void QvPrivacyManager::CheckIdfa() {
    Device::RequestAdvertisingIdentifier(Bind(this, [this](const AdvertisingIdentifier& answer) {
        if (!answer.isTrackingEnabled) return;
        idfa = answer.id;
        // Only an identifier that differs from the one last saved is sent to the server.
        if (idfa != Privacy::SavedIdfa.Get()) TriggerAddUserIDFASendActions();
    }));
}

void QvPrivacyManager::FetchIdfa(Callback<> fetchCallback) {
    Device::RequestAdvertisingIdentifier(Bind(this, [this, fetchCallback](const AdvertisingIdentifier& answer) {
        // With tracking off, the identifier keeps its former value, which is empty at first, and
        // the status check below still goes ahead.
        if (answer.isTrackingEnabled) idfa = answer.id;
        const auto check = [this, fetchCallback] { CheckUserStatus(fetchCallback, /*isResponseTimeLimited=*/true); };
        Scheduler::Instance()->CallMethodWithDelay(this, check, 0);
    }));
}

void QvPrivacyManager::FetchFirebaseId() {
    QvFirebaseManager::FetchInstanceId(Bind(this, [this](const std::string& id) {
        // An empty id is ignored, and one that the server already has is not sent again.
        if (id.empty() || id == Privacy::SavedFirebaseId.Get()) return;
        firebaseId = id;
        TriggerAddFirebaseIdSendActions();
    }));
}

void QvPrivacyManager::CheckUserStatus(Callback<> callback, bool isResponseTimeLimited) {
    const std::string userId = Privacy::UserId;
    // The user id comes with the server's answer to the agreement. Before that there is no record
    // to ask about, so the callback runs at once.
    if (userId.empty()) return callback();

    // The timer and the server's answer each hold a copy of this lambda, so the callback sits
    // behind a shared pointer. Whichever comes first takes it out, and the other finds it empty.
    const auto finish = [pending = std::make_shared<Callback<>>(std::move(callback))] {
        std::exchange(*pending, {})();
    };
    // With the limit of 0.5, an answer after 0.2 runs the callback at 0.2. If the answer takes 2,
    // the callback runs at 0.5, and the late answer still updates the record and the bridges.
    if (isResponseTimeLimited) Scheduler::Instance()->CallMethodWithDelay(this, finish, StatusResponseTimeLimit);

    QvPrivacyServer::GetUserState(userId, [finish](const std::optional<CheckUserStateResponseMessage>& state) {
        // Any status other than "ACTIVE" counts as deleted. A failed request leaves both stored
        // flags as they were.
        if (state && state->userStatus != "ACTIVE") Privacy::WasPersonalDataDeleted = true;
        // The bridges are told only when the server's flag differs from the stored one.
        if (state && state->targeting != Privacy::IsUserConsentAvailable) {
            Privacy::IsUserConsentAvailable = state->targeting;
            SetUserConsent(state->targeting);
        }
        // Comes after the record is updated, because the callback from OnApplicationPause reads
        // the deletion flag.
        finish();
    });
}

void QvPrivacyManager::GetTermsAndPolicyURI(Callback<bool, const std::string&> callback) {
    const std::string userId = Privacy::UserId;
    // Without a user id there is no token to ask for, and the plain address counts as success.
    if (userId.empty()) return callback(true, QvPrivacySettings::TermsOfUseUri());

    QvPrivacyServer::GetToken(userId, [callback](const std::optional<std::string>& token) {
        if (!token) return callback(false, {});
        // The address must not have a query of its own, because the token is added after a "?".
        // For a token "abc" the ending is "?token=abc", and a debug build adds "&dev=true".
        callback(true, fmt::format("{}?token={}{}", QvPrivacySettings::TermsOfUseUri(), *token,
                                   QvPrivacySettings::IsDebugBuild() ? "&dev=true" : ""));
    });
}

void QvPrivacyManager::TriggerAgreementSendActions() {
    // Exchange returns the old flag, so only the first caller sends. The flag stays set through
    // all retries, and later triggers do nothing until the message has arrived.
    if (!std::exchange(isAgreementSendScheduled, true)) SendAgreementMessage();
}

void QvPrivacyManager::TriggerAddUserIDFASendActions() {
    if (!std::exchange(isAddUserIDFASendScheduled, true)) SendAddUserIdfaMessage();
}

void QvPrivacyManager::TriggerAddFirebaseIdSendActions() {
    if (!std::exchange(isAddFirebaseIdSendScheduled, true)) SendAddUserFirebaseIdMessage();
}

void QvPrivacyManager::SendAgreementMessage() {
    // Built anew on each attempt, so a retry carries the current consent and identifier, not those
    // of the first try.
    const AcceptMessage message{.appId = QvPrivacySettings::AppId(),
                                .idfa = idfa,
                                .idfv = Device::UniqueIdentifier(),
                                .targeting = Privacy::IsUserConsentAvailable};
    QvPrivacyServer::Send(message, Bind(this, [this](const std::optional<AcceptResponseMessage>& answer) {
                              if (!answer) return Retry(&QvPrivacyManager::SendAgreementMessage);
                              Privacy::SavedIdfa = idfa;
                              // This marks the agreement as delivered, and it is set even if the
                              // identifier sent was empty.
                              Privacy::WasIdfaSavedOnServer = true;
                              // From here on CheckUserStatus and the two messages below have the
                              // user id they need.
                              Privacy::UserId = answer->id;
                              isAgreementSendScheduled = false;
                          }));
}

void QvPrivacyManager::SendAddUserIdfaMessage() {
    const AddIDFAMessage message{QvPrivacySettings::AppId(), idfa, Privacy::UserId};
    // With nothing to send or no user yet, the attempt ends without a retry. Clearing the flag
    // lets a later trigger try again.
    if (message.idfa.empty() || message.userId.empty()) {
        isAddUserIDFASendScheduled = false;
        return;
    }
    // The message is captured by value, so the identifier saved on success is the one that was
    // sent, even if the member has changed meanwhile.
    QvPrivacyServer::Send(message, Bind(this, [this, message](bool isSuccess) {
                              if (!isSuccess) return Retry(&QvPrivacyManager::SendAddUserIdfaMessage);
                              Privacy::SavedIdfa = message.idfa;
                              isAddUserIDFASendScheduled = false;
                          }));
}

void QvPrivacyManager::SendAddUserFirebaseIdMessage() {
    const AddFirebaseIdMessage message{firebaseId, Privacy::UserId};
    // The Firebase id can be known before the agreement has brought a user id. It is then not
    // marked as saved, so a later FetchFirebaseId offers it again.
    if (message.firebaseId.empty() || message.userId.empty()) {
        isAddFirebaseIdSendScheduled = false;
        return;
    }
    QvPrivacyServer::Send(message, Bind(this, [this, message](bool isSuccess) {
                              if (!isSuccess) return Retry(&QvPrivacyManager::SendAddUserFirebaseIdMessage);
                              Privacy::SavedFirebaseId = message.firebaseId;
                              isAddFirebaseIdSendScheduled = false;
                          }));
}

void QvPrivacyManager::Retry(void (QvPrivacyManager::*send)()) {
    // The number of attempts has no limit; each failure waits for the configured time and calls
    // the same send method, which reads its data afresh.
    Scheduler::Instance()->CallMethodWithDelay(this, send, QvPrivacySettings::SecondsForSendDataOnServer());
}

void QvPrivacyManager::QvInternetReachabilityManager_OnInternetReachabilityChanged(NetworkReachability reachability) {
    // The player has answered the popups but the server has not confirmed it, as happens when the
    // choice was made offline.
    const bool isAgreementOwed = Privacy::WasPrivacyPopupsShown && !Privacy::WasIdfaSavedOnServer;
    if (isAgreementOwed && reachability != NetworkReachability::NotReachable) TriggerAgreementSendActions();
}

void QvPrivacyManager::QvFirebaseManager_OnInitialize() {
    isFirebaseAnalyticsInitialized = true;
    // Popups may have been counted before Firebase was ready, and those counts go out now.
    SendStartPopupsAnalytics();
}
