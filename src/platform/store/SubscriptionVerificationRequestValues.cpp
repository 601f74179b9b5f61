/*
 * Turns one set of request values into two texts: a JSON object named by the shared key constants,
 * and a labelled listing with one value to a line.
 */
#include "platform/store/SubscriptionVerificationRequestValues.h"

#include "frame/data/json/JsonConvert.h"

std::string SubscriptionVerificationRequestValues::ToJson() const {
    namespace Keys = SubscriptionVerificationRequestKeys;
    // Empty values are put in like any other, and priceValue goes in as text; onStart alone is a
    // bool.
    return JsonConvert::SerializeObject(JsonObject{
        {Keys::appsFlyerId, appsFlyerId},
        {Keys::idfa, idfa},
        {Keys::priceValue, priceValue},
        {Keys::currency, currency},
        {Keys::countryCode, countryCode},
        {Keys::osVersion, osVersion},
        {Keys::appVersion, appVersion},
        {Keys::appId, appId},
        {Keys::productId, productId},
        {Keys::receiptData, receiptData},
        {Keys::transactionId, transactionId},
        {Keys::onStart, onStart},
    });
}

std::string SubscriptionVerificationRequestValues::ToString() const {
    // Arguments meet their labels by position alone, so a new value must be added at the same
    // place in both.
    return fmt::format(
        " AppsFlyerId: {}\n idfa: {}\n priceValue: {}\n currency: {}\n countryCode: {}\n appId: {}\n bundleId: {}\n"
        " receiptData: {}\n osVersion: {}\n appVersion: {}\n productId: {}\n transactionId: {}\n isOnStart: {}",
        appsFlyerId, idfa, priceValue, currency, countryCode, appId, bundleId, receiptData, osVersion, appVersion,
        productId, transactionId, ToText(onStart));
}
