#pragma once

#include <string>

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
