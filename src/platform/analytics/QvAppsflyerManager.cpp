/*
 * Sends attribution events and purchases to the native SDK and reads back its user ID. LogEvent is
 * a short form of LogRichEvent, so both end in the same native call. Starting the SDK depends on
 * the consent gate, while the logging methods and the ID getter go to the bridge with no check of
 * their own.
 */
#include "platform/analytics/QvAppsflyerManager.h"

#include "platform/analytics/QvAppsflyerSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvAppsflyerSettings)

namespace {

constexpr std::string_view METHOD_INIT = "QvAppsflyerInit";
constexpr std::string_view METHOD_SET_CONSENT = "QvAppsflyerSetUserConsent";
constexpr std::string_view METHOD_LOG_RICH_EVENT = "QvAppsflyerLogRichEvent";
constexpr std::string_view METHOD_LOG_PURCHASE = "QvAppsflyerLogPurchase";
constexpr std::string_view METHOD_GET_USER_ID = "QvAppsflyerGetUserID";

const QvBridgeRegistry entry("QvAppsflyerManager",
                             {&QvAppsflyerManager::SetUserConsent, &QvAppsflyerManager::QvAppsFlyerGetAppsFlyerUID});

}  // namespace

void QvAppsflyerManager::SetUserConsent(bool /*isConsentAvailable*/) {
    Call(METHOD_SET_CONSENT, {true});
    isConsentSpecified = true;
}

void QvAppsflyerManager::Initialize() {
    if (!PassConsentGate()) return;
    Call(METHOD_INIT, {QvAppsflyerSettings::DevKey(), QvAppsflyerSettings::EnableDebug()});
}

void QvAppsflyerManager::LogEvent(const std::string& eventName, const std::string& value) {
    // LogEvent("level", "3") gives the parameter af_param_1 the value 3. The default empty value
    // still makes an entry in the list.
    LogRichEvent(eventName, {{QvAppsflyerEvents::PARAM_1, value}});
}

void QvAppsflyerManager::LogRichEvent(const std::string& eventName, const TextParameters& parameters) {
    Call(METHOD_LOG_RICH_EVENT, WithParameters({eventName}, parameters));
}

void QvAppsflyerManager::LogPurchase(const std::string& /*productName*/, const std::string& currencyCode,
                                     const std::string& price, const std::string& /*transactionId*/,
                                     const std::string& androidPurchaseDataJson,
                                     const std::string& androidPurchaseSignature, const std::string& androidPublicKey) {
    // The native order differs from this method's: public key, signature, purchase data, currency,
    // price. All five are strings, so a swap would still compile.
    Call(METHOD_LOG_PURCHASE,
         {androidPublicKey, androidPurchaseSignature, androidPurchaseDataJson, currencyCode, price});
}

std::string QvAppsflyerManager::QvAppsFlyerGetAppsFlyerUID() {
    return Call<std::string>(METHOD_GET_USER_ID);
}
