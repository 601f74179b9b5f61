/*
 * Drives the offerwall SDK through named native calls and brings its answers back as events.
 * Initialize hands over five receivers: four are public events, while the one for presented
 * content goes through ContentDidPresent first. The offerwall tag from the settings is used at
 * both ends, given to the SDK at the start and compared again when content appears. The currency
 * methods return nothing themselves, so a caller has to listen to the events.
 */
#include "platform/adverts/QvTapjoyManager.h"

#include "platform/adverts/QvTapjoySettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvTapjoySettings)

namespace {

constexpr std::string_view METHOD_INIT = "QvTapjoyInit";
constexpr std::string_view METHOD_SET_USER_CONSENT = "QvTapjoySetUserConsent";
constexpr std::string_view METHOD_LOG = "QvTapjoyLogEvent";
constexpr std::string_view METHOD_SHOW_CONTENT_FOR_PLACEMENT = "QvTapjoyShowContentForPlacement";
constexpr std::string_view METHOD_SET_CONTENT_FOR_PLACEMENT_CALLBACKS = "QvTapjoySetContentForPlacementCallbacks";
constexpr std::string_view METHOD_GET_CURRENCY_BALANCE = "QvTapjoyGetCurrencyBalance";
constexpr std::string_view METHOD_SPEND_CURRENCY = "QvTapjoySpendCurrency";

const QvBridgeRegistry entry("QvTapjoyManager", {&QvTapjoyManager::SetUserConsent});

}  // namespace

void QvTapjoyManager::SetUserConsent(bool isConsentAvailable) {
    Call(METHOD_SET_USER_CONSENT, {isConsentAvailable});
    isConsentSpecified = true;
}

void QvTapjoyManager::Initialize() {
    if (!PassConsentGate()) return;
    using Settings = QvTapjoySettings;
    // This SDK is started first and takes its callbacks afterwards.
    Call(METHOD_INIT, {Settings::AppKey(), Settings::EnableDebug(), Settings::OfferwallPlacementTag()});
    // The receivers are matched by position: initialized, presented, finish, earn, spend. The last
    // three all take an int, so swapping them would still compile.
    Call(METHOD_SET_CONTENT_FOR_PLACEMENT_CALLBACKS,
         {Proxy(OnTapjoyInitialized), Proxy(&ContentDidPresent), Proxy(OnTapjoyFinish), Proxy(OnTapjoyEarnCurrency),
          Proxy(OnTapjoySpendCurrency)});
}

void QvTapjoyManager::LogEvent(const std::string& eventName, const JavaString& category, const JavaString& param1,
                               const JavaString& param2) {
    Call(METHOD_LOG, {eventName, category, param1, param2});
}

void QvTapjoyManager::LogEvent(const std::string& eventName, const JavaString& category, const JavaString& param1,
                               const JavaString& param2, int value) {
    // Uses the same native name as the overload above; the fifth argument tells the two apart.
    Call(METHOD_LOG, {eventName, category, param1, param2, value});
}

void QvTapjoyManager::ShowOfferwall() {
    Call(METHOD_SHOW_CONTENT_FOR_PLACEMENT);
}

void QvTapjoyManager::GetCurrencyBalance() {
    Call(METHOD_GET_CURRENCY_BALANCE);
}

void QvTapjoyManager::SpendCurrency(int currencyAmount) {
    Call(METHOD_SPEND_CURRENCY, {currencyAmount});
}

void QvTapjoyManager::ContentDidPresent(const std::string& placementName, bool result) {
    // Content of other placements raises no event. With the tag "wall", an answer for "wall" is
    // passed on with its result, true or false, and one for "news" is dropped.
    if (placementName == QvTapjoySettings::OfferwallPlacementTag()) OnTapjoyOfferwallShow(result);
}
