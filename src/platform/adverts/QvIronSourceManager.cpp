#include "platform/adverts/QvIronSourceManager.h"

#include "engine/host/EngineAnalytics.h"
#include "frame/data/Stored.h"
#include "platform/adverts/QvIronSourceSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvIronSourceSettings)

namespace {

constexpr std::string_view METHOD_INIT = "QvIronSourceInit";
constexpr std::string_view METHOD_SET_USER_CONSENT = "QvIronSourceSetUserConsent";
constexpr std::string_view METHOD_SET_INTERSTITIAL_CALLBACKS = "QvIronSourceSetInterstitialCallbacks";
constexpr std::string_view METHOD_SET_VIDEO_CALLBACKS = "QvIronSourceSetVideoCallbacks";
constexpr std::string_view METHOD_IS_VIDEO_AVAILABLE = "QvIronSourceIsVideoAvailable";
constexpr std::string_view METHOD_IS_INTERSTITIAL_AVAILABLE = "QvIronSourceIsInterstitialAvailable";
constexpr std::string_view METHOD_SHOW_VIDEO_AD = "QvIronSourceShowVideoAd";
constexpr std::string_view METHOD_SHOW_INTERSTITIAL = "QvIronSourceShowInterstitial";
constexpr std::string_view METHOD_FETCH_INTERSTITIAL = "QvIronSourceFetchInterstitial";
constexpr std::string_view METHOD_GET_VERSION = "QvIronSourceGetVersion";
constexpr std::string_view METHOD_VALIDATE_INTEGRATION = "QvIronSourceValidateIntegration";
constexpr std::string_view METHOD_SET_OFFERWALL_CALLBACKS = "QvIronSourceSetOfferwallCallbacks";
constexpr std::string_view METHOD_SHOW_OFFERWALL = "QvIronSourceShowOfferwall";
constexpr std::string_view METHOD_RECEIVE_CREDITS = "QvIronSourceReceiveCredits";

/// The offerwall's total when it was last paid out.
const Stored<int> ReceivedCredits{"current_received_credits", StoredRule::Count()};
constexpr const char* VIDEO_CALLBACKS_WRONG_ORDER = "video_callbacks_wrong_order";
constexpr float VideoDismissDelay = 0.05f;

const QvBridgeRegistry entry("QvIronSourceManager", {&QvIronSourceManager::SetUserConsent});

}  // namespace

void QvIronSourceManager::SetUserConsent(bool isConsentAvailable) {
    Call(METHOD_SET_USER_CONSENT, {isConsentAvailable});
    isConsentSpecified = true;
}

void QvIronSourceManager::Initialize() {
    if (!PassConsentGate()) return;
    Call(METHOD_SET_INTERSTITIAL_CALLBACKS,
         {Proxy(OnIronSourceInterstitialShow), Proxy(OnIronSourceInterstitialFinish),
          Proxy(OnIronSourceInterstitialClicked), Proxy(OnIronSourceInterstitialLoaded)});
    Call(METHOD_SET_VIDEO_CALLBACKS, {Proxy(OnIronSourceVideoShow), Proxy(OnIronSourceVideoClicked),
                                      Proxy(OnIronSourceVideoFinish, VideoDismissDelay)});
    Call(METHOD_SET_OFFERWALL_CALLBACKS,
         {Proxy(OnIronSourceOfferwallInitialized), Proxy(&OfferwallCreditsReceived), Proxy(OnIronSourceOfferwallShow)});
    Call(METHOD_INIT, {QvIronSourceSettings::AppKey()});
    if (QvIronSourceSettings::ValidateIntegration()) Call(METHOD_VALIDATE_INTEGRATION);
}

std::string QvIronSourceManager::GetVersion() {
    return Call<std::string>(METHOD_GET_VERSION);
}

bool QvIronSourceManager::IsVideoAvailable() {
    return Call<bool>(METHOD_IS_VIDEO_AVAILABLE);
}

bool QvIronSourceManager::ShowVideo() {
    if (!IsVideoAvailable()) return false;
    Call(METHOD_SHOW_VIDEO_AD);
    return true;
}

bool QvIronSourceManager::IsInterstitialAvailable() {
    return Call<bool>(METHOD_IS_INTERSTITIAL_AVAILABLE);
}

bool QvIronSourceManager::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    Call(METHOD_SHOW_INTERSTITIAL);
    return true;
}

void QvIronSourceManager::RequestInterstitial() {
    Call(METHOD_FETCH_INTERSTITIAL);
}

void QvIronSourceManager::ShowOfferwall() {
    Call(METHOD_SHOW_OFFERWALL);
}

void QvIronSourceManager::ReceiveCredits() {
    Call(METHOD_RECEIVE_CREDITS);
}

int QvIronSourceManager::CurrentReceivedCredits() {
    return ReceivedCredits;
}

void QvIronSourceManager::SaveCredits(int amount) {
    ReceivedCredits = amount;
}

void QvIronSourceManager::VideoCallbacksWrongOrder() {
    EngineAnalytics::CustomEvent(VIDEO_CALLBACKS_WRONG_ORDER);
}

void QvIronSourceManager::OfferwallCreditsReceived(int totalCredits, bool isFirstCreditsCheck) {
    if (isFirstCreditsCheck) return SaveCredits(totalCredits);
    // Whoever pays the credits out saves them.
    OnIronSourceOfferwallCreditsReceived(SubtractSaturated(totalCredits, CurrentReceivedCredits()));
}
