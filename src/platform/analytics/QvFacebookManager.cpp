#include "platform/analytics/QvFacebookManager.h"

#include "frame/data/json/JsonConvert.h"
#include "platform/analytics/QvFacebookSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvFacebookSettings)

static const QvBridgeRegistry entry("QvFacebookManager", {&QvFacebookManager::SetUserConsent});

void QvFacebookManager::Initialize() {
    if (!PassConsentGate()) return;
    using Settings = QvFacebookSettings;
    Call("QvFacebookInit", {Settings::AppID(), Settings::DisplayName(), Settings::ClientToken()});
}

void QvFacebookManager::LogEvent(const std::string& eventName, double valueToSum, const TextParameters& parameters) {
    Call("QvFacebookLogEvent", WithParameters({eventName, valueToSum}, parameters));
}

void QvFacebookManager::LogEventWithoutValue(const std::string& eventName, const TextParameters& parameters) {
    Call("QvFacebookLogEventWithEmptyValue", WithParameters({eventName}, parameters));
}

void QvFacebookManager::LogPurchase(double amount, const std::string& currency, const TextParameters& parameters) {
    Call("QvFacebookLogPurchase", WithParameters({amount, currency}, parameters));
}

void QvFacebookManager::Login() {
    Call("QvFacebookLogin", {Proxy(&LoginAnswered)});
}

void QvFacebookManager::LoginWithGetData() {
    Call("QvFacebookLoginWithGetData", {Proxy(&LoginAnswered), nullptr, nullptr, nullptr, Proxy(&TokenReceived)});
}

void QvFacebookManager::Logout() {
    Call("QvFacebookLogout", {Proxy(&LoginAnswered)});
    currentUserProfile.reset();
    currentUserFriends.reset();
    currentUserEmail.clear();
}

bool QvFacebookManager::IsLogin() {
    isLogin = Call<bool>("QvFacebookIsLogin");
    return isLogin;
}

std::string QvFacebookManager::GetCurrentUserToken() {
    if (isLogin) Call("QvFacebookGetCurrentUserToken", {Proxy(&TokenReceived)});
    return currentUserAccessToken;
}

void QvFacebookManager::ProfileReceived(const std::string& json) {
    if (!json.empty()) currentUserProfile = JsonConvert::TryDeserializeObject<UserProfile>(json);
}

void QvFacebookManager::FriendsReceived(const std::string& json) {
    if (!json.empty()) currentUserFriends = JsonConvert::TryDeserializeObject<UserFriends>(json);
}

void QvFacebookManager::TokenReceived(const std::string& token) {
    currentUserAccessToken = token;
    OnTokenGet(token);
}
