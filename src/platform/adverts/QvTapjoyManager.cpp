#include "platform/adverts/QvTapjoyManager.h"

#include "platform/adverts/QvTapjoySettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvTapjoySettings)

static const QvBridgeRegistry entry("QvTapjoyManager", {&QvTapjoyManager::SetUserConsent});

void QvTapjoyManager::SetUserConsent(bool isConsentAvailable) {
    Call("QvTapjoySetUserConsent", {isConsentAvailable});
    isConsentSpecified = true;
}

void QvTapjoyManager::Initialize() {
    if (!PassConsentGate()) return;
    using Settings = QvTapjoySettings;
    // This SDK is started first and takes its callbacks afterwards.
    Call("QvTapjoyInit", {Settings::AppKey(), Settings::EnableDebug(), Settings::OfferwallPlacementTag()});
    Call("QvTapjoySetContentForPlacementCallbacks",
         {Proxy(OnTapjoyInitialized), Proxy(&ContentDidPresent), Proxy(OnTapjoyFinish), Proxy(OnTapjoyEarnCurrency),
          Proxy(OnTapjoySpendCurrency)});
}

void QvTapjoyManager::LogEvent(const std::string& eventName, const JavaString& category, const JavaString& param1,
                               const JavaString& param2) {
    Call("QvTapjoyLogEvent", {eventName, category, param1, param2});
}

void QvTapjoyManager::LogEvent(const std::string& eventName, const JavaString& category, const JavaString& param1,
                               const JavaString& param2, int value) {
    Call("QvTapjoyLogEvent", {eventName, category, param1, param2, value});
}

void QvTapjoyManager::ShowOfferwall() {
    Call("QvTapjoyShowContentForPlacement");
}

void QvTapjoyManager::GetCurrencyBalance() {
    Call("QvTapjoyGetCurrencyBalance");
}

void QvTapjoyManager::SpendCurrency(int currencyAmount) {
    Call("QvTapjoySpendCurrency", {currencyAmount});
}

void QvTapjoyManager::ContentDidPresent(const std::string& placementName, bool result) {
    if (placementName == QvTapjoySettings::OfferwallPlacementTag()) OnTapjoyOfferwallShow(result);
}
