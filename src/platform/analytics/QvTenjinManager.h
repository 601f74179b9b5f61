#pragma once

#include "platform/core/QvBridge.h"

/// Events and purchases for the second attribution service.
class QvTenjinManager final : QvSdkBridge<QvTenjinManager> {
public:
    /// The SDK is told true, whatever the argument.
    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();

    static void LogEvent(const std::string& eventName, const std::string& value = {});
    static void LogPurchase(const std::string& productName, const std::string& currencyCode, int quantity,
                            const std::string& price, const std::string& transactionId,
                            const std::string& androidPurchaseDataJson, const std::string& androidPurchaseSignature);
    static void LogRevenue(const std::string& productName, const std::string& currencyCode, int quantity,
                           const std::string& price);
};
