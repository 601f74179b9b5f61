#pragma once

#include <string>

/// What our server calls the values below.
namespace SubscriptionVerificationRequestKeys {
inline constexpr const char* appsFlyerId = "appsFlyerId";
inline constexpr const char* idfa = "idfa";
inline constexpr const char* priceValue = "priceValue";
inline constexpr const char* currency = "currency";
inline constexpr const char* countryCode = "countryCode";
inline constexpr const char* appId = "appId";
inline constexpr const char* bundleId = "bundleId";
inline constexpr const char* receiptData = "receiptData";
inline constexpr const char* osVersion = "osVersion";
inline constexpr const char* appVersion = "appVersion";
inline constexpr const char* productId = "productId";
inline constexpr const char* transactionId = "transactionId";
inline constexpr const char* onStart = "onStart";
}  // namespace SubscriptionVerificationRequestKeys

/// What our server is told about a subscription.
struct SubscriptionVerificationRequestValues {
    std::string appsFlyerId;
    std::string idfa;
    std::string priceValue;
    std::string currency;
    std::string countryCode;
    std::string appId;
    std::string bundleId;  ///< Not sent.
    std::string receiptData;
    std::string osVersion;
    std::string appVersion;
    std::string productId;
    std::string transactionId;
    bool onStart = false;  ///< Found running at the start, rather than bought just now.

    /// The body of the request.
    std::string ToJson() const;
    /// For logs.
    std::string ToString() const;
};
