/*
 * Connects the game to the social network's SDK for login, events and purchases. Login results and
 * tokens are not return values but come through proxies: LoginAnswered keeps the login flag, and
 * TokenReceived keeps the token and passes it on. What is known about the user is held in static
 * members, which Logout partly clears.
 */
#include "platform/analytics/QvFacebookManager.h"

#include "frame/data/json/JsonConvert.h"
#include "platform/analytics/QvFacebookSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvFacebookSettings)

namespace {

constexpr std::string_view METHOD_INIT = "QvFacebookInit";
constexpr std::string_view METHOD_LOGIN = "QvFacebookLogin";
constexpr std::string_view METHOD_LOGIN_WITH_GET_DATA = "QvFacebookLoginWithGetData";
constexpr std::string_view METHOD_LOGOUT = "QvFacebookLogout";
constexpr std::string_view METHOD_IS_LOGIN = "QvFacebookIsLogin";
constexpr std::string_view METHOD_GET_CURRENT_USER_TOKEN = "QvFacebookGetCurrentUserToken";
constexpr std::string_view METHOD_LOG_EVENT = "QvFacebookLogEvent";
constexpr std::string_view METHOD_LOG_EVENT_WITHOUT_VALUE = "QvFacebookLogEventWithEmptyValue";
constexpr std::string_view METHOD_LOG_PURCHASE = "QvFacebookLogPurchase";

const QvBridgeRegistry entry("QvFacebookManager", {&QvFacebookManager::SetUserConsent});

}  // namespace

void QvFacebookManager::Initialize() {
    if (!PassConsentGate()) return;
    using Settings = QvFacebookSettings;
    Call(METHOD_INIT, {Settings::AppID(), Settings::DisplayName(), Settings::ClientToken()});
}

void QvFacebookManager::LogEvent(const std::string& eventName, double valueToSum, const TextParameters& parameters) {
    Call(METHOD_LOG_EVENT, WithParameters({eventName, valueToSum}, parameters));
}

// A native method of its own keeps an event without a value distinct from one whose value is 0.
void QvFacebookManager::LogEventWithoutValue(const std::string& eventName, const TextParameters& parameters) {
    Call(METHOD_LOG_EVENT_WITHOUT_VALUE, WithParameters({eventName}, parameters));
}

void QvFacebookManager::LogPurchase(double amount, const std::string& currency, const TextParameters& parameters) {
    Call(METHOD_LOG_PURCHASE, WithParameters({amount, currency}, parameters));
}

void QvFacebookManager::Login() {
    Call(METHOD_LOGIN, {Proxy(&LoginAnswered)});
}

void QvFacebookManager::LoginWithGetData() {
    // The arguments are positional: the login answer comes first and the token last. The nulls
    // fill the three places between, which get no receiver.
    Call(METHOD_LOGIN_WITH_GET_DATA, {Proxy(&LoginAnswered), nullptr, nullptr, nullptr, Proxy(&TokenReceived)});
}

void QvFacebookManager::Logout() {
    // isLogin changes only when the answer reaches LoginAnswered; the profile, friends and email
    // are cleared without waiting for it.
    Call(METHOD_LOGOUT, {Proxy(&LoginAnswered)});
    currentUserProfile.reset();
    currentUserFriends.reset();
    currentUserEmail.clear();
}

bool QvFacebookManager::IsLogin() {
    // Also refreshes the cached flag that GetCurrentUserToken relies on.
    isLogin = Call<bool>(METHOD_IS_LOGIN);
    return isLogin;
}

std::string QvFacebookManager::GetCurrentUserToken() {
    // Tests the cached flag, so IsLogin or a login answer must have set it before. If "a" is held
    // and the answer "b" comes after the return, this call gives "a", and "b" goes to OnTokenGet
    // and to later calls.
    if (isLogin) Call(METHOD_GET_CURRENT_USER_TOKEN, {Proxy(&TokenReceived)});
    return currentUserAccessToken;
}

void QvFacebookManager::ProfileReceived(const std::string& json) {
    // Empty text leaves the previous profile in place; other text replaces it with whatever the
    // parse returns.
    if (!json.empty()) currentUserProfile = JsonConvert::TryDeserializeObject<UserProfile>(json);
}

void QvFacebookManager::FriendsReceived(const std::string& json) {
    if (!json.empty()) currentUserFriends = JsonConvert::TryDeserializeObject<UserFriends>(json);
}

void QvFacebookManager::TokenReceived(const std::string& token) {
    // Stored first, so the new token is already held when OnTokenGet runs.
    currentUserAccessToken = token;
    OnTokenGet(token);
}
