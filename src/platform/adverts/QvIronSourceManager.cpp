#include "platform/adverts/QvIronSourceManager.h"

#include "engine/host/EngineAnalytics.h"
#include "engine/storage/PlayerStore.h"
#include "platform/adverts/QvIronSourceSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvIronSourceSettings)

namespace {

constexpr std::string_view CURRENT_RECEIVED_CREDITS = "current_received_credits";
constexpr float VideoDismissDelay = 0.05f;

const QvBridgeRegistry entry("QvIronSourceManager", {&QvIronSourceManager::SetUserConsent});

}  // namespace

void QvIronSourceManager::SetUserConsent(bool isConsentAvailable) {
    Call("QvIronSourceSetUserConsent", {isConsentAvailable});
    isConsentSpecified = true;
}

void QvIronSourceManager::Initialize() {
    if (!PassConsentGate()) return;
    Call("QvIronSourceSetInterstitialCallbacks",
         {Proxy(OnIronSourceInterstitialShow), Proxy(OnIronSourceInterstitialFinish),
          Proxy(OnIronSourceInterstitialClicked), Proxy(OnIronSourceInterstitialLoaded)});
    Call("QvIronSourceSetVideoCallbacks", {Proxy(OnIronSourceVideoShow), Proxy(OnIronSourceVideoClicked),
                                           Proxy(OnIronSourceVideoFinish, VideoDismissDelay)});
    Call("QvIronSourceSetOfferwallCallbacks",
         {Proxy(OnIronSourceOfferwallInitialized), Proxy(&OfferwallCreditsReceived), Proxy(OnIronSourceOfferwallShow)});
    Call("QvIronSourceInit", {QvIronSourceSettings::AppKey()});
    if (QvIronSourceSettings::ValidateIntegration()) Call("QvIronSourceValidateIntegration");
}

std::string QvIronSourceManager::GetVersion() {
    return Call<std::string>("QvIronSourceGetVersion");
}

bool QvIronSourceManager::IsVideoAvailable() {
    return Call<bool>("QvIronSourceIsVideoAvailable");
}

bool QvIronSourceManager::ShowVideo() {
    if (!IsVideoAvailable()) return false;
    Call("QvIronSourceShowVideoAd");
    return true;
}

bool QvIronSourceManager::IsInterstitialAvailable() {
    return Call<bool>("QvIronSourceIsInterstitialAvailable");
}

bool QvIronSourceManager::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return false;
    Call("QvIronSourceShowInterstitial");
    return true;
}

void QvIronSourceManager::RequestInterstitial() {
    Call("QvIronSourceFetchInterstitial");
}

void QvIronSourceManager::ShowOfferwall() {
    Call("QvIronSourceShowOfferwall");
}

void QvIronSourceManager::ReceiveCredits() {
    Call("QvIronSourceReceiveCredits");
}

int QvIronSourceManager::CurrentReceivedCredits() {
    return PlayerStore::GetInt(CURRENT_RECEIVED_CREDITS);
}

void QvIronSourceManager::SaveCredits(int amount) {
    PlayerStore::SetInt(CURRENT_RECEIVED_CREDITS, amount);
}

void QvIronSourceManager::VideoCallbacksWrongOrder() {
    EngineAnalytics::CustomEvent("video_callbacks_wrong_order");
}

void QvIronSourceManager::OfferwallCreditsReceived(int totalCredits, bool isFirstCreditsCheck) {
    if (isFirstCreditsCheck) return SaveCredits(totalCredits);
    // Whoever pays the credits out saves them.
    OnIronSourceOfferwallCreditsReceived(totalCredits - CurrentReceivedCredits());
}
