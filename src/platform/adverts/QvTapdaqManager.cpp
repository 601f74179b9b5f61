/*
 * Passes the cross promotion's calls to its native SDK by method name, and routes the SDK's
 * answers into the public events. Initialize does its work only if the consent gate lets it
 * through; the other methods call the bridge without that check.
 */
#include "platform/adverts/QvTapdaqManager.h"

#include "platform/adverts/QvTapdaqSettings.h"
#include "platform/core/QvBridgeRegistry.h"

namespace {

constexpr std::string_view METHOD_INIT = "QvTapdaqInit";
constexpr std::string_view METHOD_SET_USER_CONSENT = "QvTapdaqSetUserConsent";
constexpr std::string_view METHOD_SET_CALLBACKS = "QvTapdaqSetCallbacks";
constexpr std::string_view METHOD_IS_INTERSTITIAL_AVAILABLE = "QvTapdaqIsInterstitialAvailable";
constexpr std::string_view METHOD_SHOW_INTERSTITIAL = "QvTapdaqShowInterstitial";

const QvBridgeRegistry entry("QvTapdaqManager", {&QvTapdaqManager::SetUserConsent});

}  // namespace

void QvTapdaqManager::SetUserConsent(bool isConsentAvailable) {
    Call(METHOD_SET_USER_CONSENT, {isConsentAvailable});
    // Marks that an answer was given, not which one: a refusal sets it too.
    isConsentSpecified = true;
}

void QvTapdaqManager::Initialize() {
    if (!PassConsentGate()) return;
    using Settings = QvTapdaqSettings;
    // The callbacks go in before the SDK starts, so an event raised during the start already has a
    // receiver. They are matched by position: show, finish, click.
    Call(METHOD_SET_CALLBACKS,
         {Proxy(OnTapdaqInterstitialShow), Proxy(OnTapdaqInterstitialFinish), Proxy(OnTapdaqInterstitialClick)});
    Call(METHOD_INIT, {Settings::AppID(), Settings::ClientKey(), Settings::PlacementTag(), Settings::IsPortrait(),
                       Settings::EnableTestMode()});
}

bool QvTapdaqManager::IsInterstitialAvailable() {
    return Call<bool>(METHOD_IS_INTERSTITIAL_AVAILABLE);
}

void QvTapdaqManager::ShowInterstitial() {
    Call(METHOD_SHOW_INTERSTITIAL);
}
