/*
 * Offers attribution logging as static calls and keeps the names the service knows beside them, so
 * callers can build events from constants instead of typed text. An event name is the first
 * argument of a logging call, and parameter names are the keys of its TextParameters.
 */
#pragma once

#include "platform/core/QvBridge.h"
#include "platform/core/TextParameters.h"

/// Event and parameter names that the attribution service gives a meaning to.
struct QvAppsflyerEvents final {
    // This one names an event; the constants after it name parameters.
    static constexpr const char* PURCHASE = "af_purchase";
    static constexpr const char* REVENUE = "af_revenue";
    static constexpr const char* CONTENT_ID = "af_content_id";
    static constexpr const char* CURRENCY = "af_currency";
    static constexpr const char* QUANTITY = "af_quantity";
    static constexpr const char* PARAM_1 = "af_param_1";
};

/// Attribution events and purchases.
class QvAppsflyerManager final : QvSdkBridge<QvAppsflyerManager> {
public:
    /// The SDK is told true, whatever the argument.
    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();

    static void LogEvent(const std::string& eventName, const std::string& value = {});
    static void LogRichEvent(const std::string& eventName, const TextParameters& parameters = {});
    // The product name and transaction ID are accepted but not sent. The price goes on as the text
    // given, so its format is up to the caller.
    static void LogPurchase(const std::string& productName, const std::string& currencyCode, const std::string& price,
                            const std::string& transactionId, const std::string& androidPurchaseDataJson,
                            const std::string& androidPurchaseSignature, const std::string& androidPublicKey);
    static std::string QvAppsFlyerGetAppsFlyerUID();
};
