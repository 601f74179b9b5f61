#include "platform/analytics/QvAppsflyerManager.h"

#include "platform/analytics/QvAppsflyerSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvAppsflyerSettings)

static const QvBridgeRegistry entry("QvAppsflyerManager", {&QvAppsflyerManager::SetUserConsent,
                                                           &QvAppsflyerManager::QvAppsFlyerGetAppsFlyerUID});

void QvAppsflyerManager::SetUserConsent(bool /*isConsentAvailable*/) {
    Call("QvAppsflyerSetUserConsent", {true});
    isConsentSpecified = true;
}

void QvAppsflyerManager::Initialize() {
    if (!PassConsentGate()) return;
    Call("QvAppsflyerInit", {QvAppsflyerSettings::DevKey(), QvAppsflyerSettings::EnableDebug()});
}

void QvAppsflyerManager::LogEvent(const std::string& eventName, const std::string& value) {
    LogRichEvent(eventName, {{QvAppsflyerEvents::PARAM_1, value}});
}

void QvAppsflyerManager::LogRichEvent(const std::string& eventName, const TextParameters& parameters) {
    Call("QvAppsflyerLogRichEvent", WithParameters({eventName}, parameters));
}

void QvAppsflyerManager::LogPurchase(const std::string& /*productName*/, const std::string& currencyCode,
                                     const std::string& price, const std::string& /*transactionId*/,
                                     const std::string& androidPurchaseDataJson,
                                     const std::string& androidPurchaseSignature, const std::string& androidPublicKey) {
    Call("QvAppsflyerLogPurchase",
         {androidPublicKey, androidPurchaseSignature, androidPurchaseDataJson, currencyCode, price});
}

std::string QvAppsflyerManager::QvAppsFlyerGetAppsFlyerUID() {
    return Call<std::string>("QvAppsflyerGetUserID");
}
