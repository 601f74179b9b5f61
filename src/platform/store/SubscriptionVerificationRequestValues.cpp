#include "platform/store/SubscriptionVerificationRequestValues.h"

#include "frame/data/json/JsonConvert.h"

std::string SubscriptionVerificationRequestValues::ToJson() const {
    return JsonConvert::SerializeObject(JsonObject{
        {"appsFlyerId", appsFlyerId},
        {"idfa", idfa},
        {"priceValue", priceValue},
        {"currency", currency},
        {"countryCode", countryCode},
        {"osVersion", osVersion},
        {"appVersion", appVersion},
        {"appId", appId},
        {"productId", productId},
        {"receiptData", receiptData},
        {"transactionId", transactionId},
        {"onStart", onStart},
    });
}

std::string SubscriptionVerificationRequestValues::ToString() const {
    return fmt::format(
        " AppsFlyerId: {}\n idfa: {}\n priceValue: {}\n currency: {}\n countryCode: {}\n appId: {}\n bundleId: {}\n"
        " receiptData: {}\n osVersion: {}\n appVersion: {}\n productId: {}\n transactionId: {}\n isOnStart: {}",
        appsFlyerId, idfa, priceValue, currency, countryCode, appId, bundleId, receiptData, osVersion, appVersion,
        productId, transactionId, ToText(onStart));
}
