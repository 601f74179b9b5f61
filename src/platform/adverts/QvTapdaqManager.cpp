#include "platform/adverts/QvTapdaqManager.h"

#include "platform/adverts/QvTapdaqSettings.h"
#include "platform/core/QvBridgeRegistry.h"

static const QvBridgeRegistry entry("QvTapdaqManager", {&QvTapdaqManager::SetUserConsent});

void QvTapdaqManager::SetUserConsent(bool isConsentAvailable) {
    Call("QvTapdaqSetUserConsent", {isConsentAvailable});
    isConsentSpecified = true;
}

void QvTapdaqManager::Initialize() {
    if (!PassConsentGate()) return;
    using Settings = QvTapdaqSettings;
    Call("QvTapdaqSetCallbacks",
         {Proxy(OnTapdaqInterstitialShow), Proxy(OnTapdaqInterstitialFinish), Proxy(OnTapdaqInterstitialClick)});
    Call("QvTapdaqInit", {Settings::AppID(), Settings::ClientKey(), Settings::PlacementTag(), Settings::IsPortrait(),
                          Settings::EnableTestMode()});
}

bool QvTapdaqManager::IsInterstitialAvailable() {
    return Call<bool>("QvTapdaqIsInterstitialAvailable");
}

void QvTapdaqManager::ShowInterstitial() {
    Call("QvTapdaqShowInterstitial");
}
