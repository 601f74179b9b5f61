#include "phone/services/AnalyticsService.h"

#include "engine/core/Text.h"
#include "engine/host/Device.h"
#include "phone/PhoneSwitches.h"

namespace {

constexpr int FetchSucceeded = 1;
constexpr int FetchFailed = 2;

/// Random, the same for the whole installation, and different for each SDK.
std::string InstallationId(std::string_view sdk) {
    return fmt::format("{:016x}", std::hash<std::string>()(Device::UniqueIdentifier().append(sdk)));
}

}  // namespace

AnalyticsService::AnalyticsService(PhoneParts& parts) : PhoneService(parts) {
    DefineFirebase();
    DefineAttribution();
    DefineFacebook();
}

void AnalyticsService::DefineFirebase() {
    methods.In("QvFirebaseManager")
        .Record<bool>("QvFirebaseSetUserConsent")
        .Record<String>("QvFirebaseLogEvent")
        .Record<String, int>("QvFirebaseLogEventInt")
        .Record<String, String>("QvFirebaseLogEventParams")
        .Record<String, String>("QvFirebaseSetUserProperty")
        .Define("QvFirebaseInit", this, &AnalyticsService::FetchRemoteConfig)
        .Define("QvFirebaseGetRemoteConfigInt",
                [this](const String& key) { return ParseNumber<int>(RemoteValue(key)).value_or(0); })
        .Define("QvFirebaseGetRemoteConfigFloat",
                [this](const String& key) { return ParseNumber<float>(RemoteValue(key)).value_or(0); })
        .Define("QvFirebaseFetchRemoteConfigBool",
                [this](const String& key) { return Lowered(RemoteValue(key)) == "true" || RemoteValue(key) == "1"; })
        .Define("QvFirebaseFetchRemoteConfigString", this, &AnalyticsService::RemoteValue)
        .Define("QvFirebaseFetchInstanceId",
                [this](const Proxy& proxy) { answers.Post("instance id", proxy, {InstallationId("firebase")}); });
}

void AnalyticsService::DefineAttribution() {
    methods.In("QvAppsflyerManager")
        .Record<bool>("QvAppsflyerSetUserConsent")
        .Record<String, bool>("QvAppsflyerInit", {0})
        .Record<String, int, JavaStrings, JavaStrings>("QvAppsflyerLogRichEvent")
        .Record<String, String, String, String, String>("QvAppsflyerLogPurchase")
        .Define("QvAppsflyerGetUserID", [] { return InstallationId("appsflyer"); });

    methods.In("QvTenjinManager")
        .Record<bool>("QvTenjinManagerSetUserConsent")
        .Record<String>("QvTenjinManagerInit", {0})
        .Record<String>("QvTenjinManagerLogEvent")
        .Record<String, String>("QvTenjinManagerLogEventWithParam")
        .Record<String, String, int, String>("QvTenjinManagerCompleteTransaction")
        .Record<String, String, int, String, String, String>("QvTenjinManagerCompleteTransaction");
}

void AnalyticsService::DefineFacebook() {
    methods.In("QvFacebookManager")
        .Record<String, String, String>("QvFacebookInit", {2})
        .Record<String, double, int, JavaStrings, JavaStrings>("QvFacebookLogEvent")
        .Record<String, int, JavaStrings, JavaStrings>("QvFacebookLogEventWithEmptyValue")
        .Record<double, String, int, JavaStrings, JavaStrings>("QvFacebookLogPurchase")
        .Define("QvFacebookLogin", [this](const Proxy& login) { SetLoggedIn(login, true); })
        .Define("QvFacebookLoginWithGetData",
                [this](const Proxy& login, const Proxy&, const Proxy&, const Proxy&, const Proxy& token) {
                    SetLoggedIn(login, true);
                    SendToken(token);
                })
        .Define("QvFacebookLogout", [this](const Proxy& login) { SetLoggedIn(login, false); })
        .Define("QvFacebookIsLogin", [this] { return isLoggedIn; })
        .Define("QvFacebookGetCurrentUserToken", this, &AnalyticsService::SendToken);
}

void AnalyticsService::FetchRemoteConfig(std::int64_t /*cacheSeconds*/, bool /*isDeveloper*/, const Proxy& fetched,
                                         int count, const JavaStrings& keys, const JavaStrings& values) {
    for (int index = 0; index < count; ++index) remoteDefaults[keys.at(index).value()] = values.at(index).value();
    isFetched = !PhoneSwitches::Is("fetch", "fail");
    answers.Post("remote config", fetched, {isFetched ? FetchSucceeded : FetchFailed});
}

std::string AnalyticsService::RemoteValue(const String& key) {
    return isFetched ? PhoneSwitches::RemoteValue(key).value_or(remoteDefaults[key]) : remoteDefaults[key];
}

void AnalyticsService::SetLoggedIn(const Proxy& proxy, bool value) {
    isLoggedIn = value && !PhoneSwitches::Is("login", "fail");
    answers.Post("social login", proxy, {isLoggedIn});
}

void AnalyticsService::SendToken(const Proxy& proxy) {
    if (isLoggedIn) answers.Post("social token", proxy, {"stand-in-token"}, {0});
}
