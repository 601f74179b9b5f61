#include "platform/analytics/QvTenjinManager.h"

#include "platform/analytics/QvTenjinSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvTenjinSettings)

static const QvBridgeRegistry entry("QvTenjinManager", {&QvTenjinManager::SetUserConsent});

void QvTenjinManager::SetUserConsent(bool /*isConsentAvailable*/) {
    Call("QvTenjinManagerSetUserConsent", {true});
    isConsentSpecified = true;
}

void QvTenjinManager::Initialize() {
    if (!PassConsentGate()) return;
    Call("QvTenjinManagerInit", {QvTenjinSettings::ApiKey()});
}

void QvTenjinManager::LogEvent(const std::string& eventName, const std::string& value) {
    if (value.empty()) return Call("QvTenjinManagerLogEvent", {eventName});
    Call("QvTenjinManagerLogEventWithParam", {eventName, value});
}

void QvTenjinManager::LogPurchase(const std::string& productName, const std::string& currencyCode, int quantity,
                                  const std::string& price, const std::string& /*transactionId*/,
                                  const std::string& androidPurchaseDataJson,
                                  const std::string& androidPurchaseSignature) {
    Call("QvTenjinManagerCompleteTransaction",
         {productName, currencyCode, quantity, price, androidPurchaseDataJson, androidPurchaseSignature});
}

void QvTenjinManager::LogRevenue(const std::string& productName, const std::string& currencyCode, int quantity,
                                 const std::string& price) {
    Call("QvTenjinManagerCompleteTransaction", {productName, currencyCode, quantity, price});
}
