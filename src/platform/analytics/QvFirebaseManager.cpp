#include "platform/analytics/QvFirebaseManager.h"

#include "engine/core/Text.h"
#include "platform/analytics/QvFirebaseSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvFirebaseSettings)

namespace {

const QvBridgeRegistry entry("QvFirebaseManager", {&QvFirebaseManager::SetUserConsent});

/// Not JSON: the Java side expects text values without quotes.
std::string ParameterText(const AnalyticsParameters& parameters) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : parameters) {
        entries.push_back(
            fmt::format("\"{}\": {}", key, std::visit([](const auto& held) { return ToText(held); }, value)));
    }
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

}  // namespace

void QvFirebaseManager::SetUserConsent(bool /*isConsentAvailable*/) {
    Call("QvFirebaseSetUserConsent", {true});
    isConsentSpecified = true;
}

void QvFirebaseManager::Initialize() {
    if (!PassConsentGate()) return;
    JavaStrings keys;
    JavaStrings values;
    for (const DefaultValueStruct& setting : QvFirebaseSettings::DefaultValues()) {
        keys.push_back(setting.key);
        values.push_back(setting.value);
    }
    Call("QvFirebaseInit", {QvFirebaseSettings::CacheExpiration(), false, Proxy(&RemoteConfigDidFetch),
                            static_cast<int>(keys.size()), keys, values});
    if (!std::exchange(isInitialized, true)) OnInitialize();
}

void QvFirebaseManager::LogEvent(const std::string& name) {
    Call("QvFirebaseLogEvent", {name});
}

void QvFirebaseManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Call("QvFirebaseLogEventParams", {name, ParameterText(parameters)});
}

void QvFirebaseManager::LogEvent(const std::string& name, int value) {
    Call("QvFirebaseLogEventInt", {name, value});
}

void QvFirebaseManager::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    Call("QvFirebaseSetUserProperty", {propertyName, propertyValue});
}

int QvFirebaseManager::GetRemoteSettingsInt(std::string_view key) {
    return Call<int>("QvFirebaseGetRemoteConfigInt", {key});
}

float QvFirebaseManager::GetRemoteSettingsFloat(std::string_view key) {
    return Call<float>("QvFirebaseGetRemoteConfigFloat", {key});
}

bool QvFirebaseManager::GetRemoteSettingsBool(std::string_view key) {
    return Call<bool>("QvFirebaseFetchRemoteConfigBool", {key});
}

std::string QvFirebaseManager::GetRemoteSettingsString(std::string_view key) {
    return Call<std::string>("QvFirebaseFetchRemoteConfigString", {key});
}

void QvFirebaseManager::FetchInstanceId(Callback<const std::string&> fetchCallback) {
    instanceIdCallback = std::move(fetchCallback);
    Call("QvFirebaseFetchInstanceId", {Proxy(&InstanceIdReceived)});
}

void QvFirebaseManager::PredictComplete(const std::string& result) {
    Log::Info("====Predict Compleate");
    OnPredictComplete(result);
}

void QvFirebaseManager::RemoteConfigDidFetch(int status) {
    isRemoteConfigDidFetched = true;
    OnRemoteConfigDidFetch(static_cast<RemoteConfigFetchStatus>(status));
}
