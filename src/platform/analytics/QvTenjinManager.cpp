/*
 * Forwards consent, start-up, events and purchases to the Java class, each by its method name
 * through the inherited Call. SetUserConsent must come before Initialize, since it sets the flag
 * that the consent gate reads. The logging functions do not look at that flag.
 */
#include "platform/analytics/QvTenjinManager.h"

#include "platform/analytics/QvTenjinSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvTenjinSettings)

namespace {

constexpr std::string_view METHOD_INIT = "QvTenjinManagerInit";
constexpr std::string_view METHOD_SET_CONSENT = "QvTenjinManagerSetUserConsent";
constexpr std::string_view METHOD_LOG = "QvTenjinManagerLogEvent";
constexpr std::string_view METHOD_LOG_WITH_PARAM = "QvTenjinManagerLogEventWithParam";
constexpr std::string_view METHOD_TRANSACTION = "QvTenjinManagerCompleteTransaction";

const QvBridgeRegistry entry("QvTenjinManager", {&QvTenjinManager::SetUserConsent});

}  // namespace

void QvTenjinManager::SetUserConsent(bool /*isConsentAvailable*/) {
    Call(METHOD_SET_CONSENT, {true});
    isConsentSpecified = true;
}

void QvTenjinManager::Initialize() {
    // When the gate refuses, it has already logged the error and requested the quit, so the Java
    // side is never started here.
    if (!PassConsentGate()) return;
    Call(METHOD_INIT, {QvTenjinSettings::ApiKey()});
}

void QvTenjinManager::LogEvent(const std::string& eventName, const std::string& value) {
    // An empty value picks the Java method with one argument; "win" with "3" goes to the one with
    // two.
    if (value.empty()) return Call(METHOD_LOG, {eventName});
    Call(METHOD_LOG_WITH_PARAM, {eventName, value});
}

void QvTenjinManager::LogPurchase(const std::string& productName, const std::string& currencyCode, int quantity,
                                  const std::string& price, const std::string& /*transactionId*/,
                                  const std::string& androidPurchaseDataJson,
                                  const std::string& androidPurchaseSignature) {
    // LogRevenue calls the same Java method with the first four of these arguments.
    Call(METHOD_TRANSACTION,
         {productName, currencyCode, quantity, price, androidPurchaseDataJson, androidPurchaseSignature});
}

void QvTenjinManager::LogRevenue(const std::string& productName, const std::string& currencyCode, int quantity,
                                 const std::string& price) {
    Call(METHOD_TRANSACTION, {productName, currencyCode, quantity, price});
}
