/*
 * Sends analytics events and user properties to the native SDK, and reads remote configuration
 * from it. Initialize hands over the default settings together with the receiver for the fetch
 * result, and raises OnInitialize the first time it gets past the consent gate. The getters ask
 * the SDK on each call and cache nothing here. Listeners learn of a finished fetch through
 * OnRemoteConfigDidFetch, while an instance ID goes to one stored callback.
 */
#include "platform/analytics/QvFirebaseManager.h"

#include "engine/core/Text.h"
#include "platform/analytics/QvFirebaseSettings.h"
#include "platform/core/QvBridgeRegistry.h"

REGISTER(QvFirebaseSettings)

namespace {

constexpr std::string_view METHOD_INIT = "QvFirebaseInit";
constexpr std::string_view METHOD_SET_CONSENT = "QvFirebaseSetUserConsent";
constexpr std::string_view METHOD_FETCH_INSTANCE_ID = "QvFirebaseFetchInstanceId";
constexpr std::string_view METHOD_LOG_EVENT = "QvFirebaseLogEvent";
constexpr std::string_view METHOD_LOG_EVENT_INT = "QvFirebaseLogEventInt";
constexpr std::string_view METHOD_LOG_EVENT_PARAMS = "QvFirebaseLogEventParams";
// The int and float names say Get, the bool and string names say Fetch, so one cannot be derived
// from another.
constexpr std::string_view METHOD_FETCH_INT = "QvFirebaseGetRemoteConfigInt";
constexpr std::string_view METHOD_FETCH_FLOAT = "QvFirebaseGetRemoteConfigFloat";
constexpr std::string_view METHOD_FETCH_BOOL = "QvFirebaseFetchRemoteConfigBool";
constexpr std::string_view METHOD_FETCH_STRING = "QvFirebaseFetchRemoteConfigString";
constexpr std::string_view METHOD_SET_USER_PROPERTY = "QvFirebaseSetUserProperty";

const QvBridgeRegistry entry("QvFirebaseManager", {&QvFirebaseManager::SetUserConsent});

/// Not JSON: the Java side expects text values without quotes.
std::string ParameterText(const AnalyticsParameters& parameters) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : parameters) {
        entries.push_back(
            fmt::format("\"{}\": {}", key, std::visit([](const auto& held) { return ToText(held); }, value)));
    }
    // The doubled braces print as single ones. A number 3 under "level" gives {"level": 3}, a text
    // abc under "name" gives {"name": abc}, and no parameters give {}.
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

}  // namespace

void QvFirebaseManager::SetUserConsent(bool /*isConsentAvailable*/) {
    Call(METHOD_SET_CONSENT, {true});
    isConsentSpecified = true;
}

void QvFirebaseManager::Initialize() {
    if (!PassConsentGate()) return;
    // The two lists run in parallel: value i belongs to key i, so they must be filled together.
    // Their common length is passed ahead of them.
    JavaStrings keys;
    JavaStrings values;
    for (const DefaultValueStruct& setting : QvFirebaseSettings::DefaultValues()) {
        keys.push_back(setting.key);
        values.push_back(setting.value);
    }
    Call(METHOD_INIT, {QvFirebaseSettings::CacheExpiration(), false, Proxy(&RemoteConfigDidFetch),
                       static_cast<int>(keys.size()), keys, values});
    // The flag is set before the event is raised, so a handler finds IsInitialized() true, and
    // calling Initialize from it raises no second event. Later calls repeat the native start but
    // not the event.
    if (!std::exchange(isInitialized, true)) OnInitialize();
}

void QvFirebaseManager::LogEvent(const std::string& name) {
    Call(METHOD_LOG_EVENT, {name});
}

void QvFirebaseManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Call(METHOD_LOG_EVENT_PARAMS, {name, ParameterText(parameters)});
}

void QvFirebaseManager::LogEvent(const std::string& name, int value) {
    Call(METHOD_LOG_EVENT_INT, {name, value});
}

void QvFirebaseManager::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    Call(METHOD_SET_USER_PROPERTY, {propertyName, propertyValue});
}

int QvFirebaseManager::GetRemoteSettingsInt(std::string_view key) {
    return Call<int>(METHOD_FETCH_INT, {key});
}

float QvFirebaseManager::GetRemoteSettingsFloat(std::string_view key) {
    return Call<float>(METHOD_FETCH_FLOAT, {key});
}

bool QvFirebaseManager::GetRemoteSettingsBool(std::string_view key) {
    return Call<bool>(METHOD_FETCH_BOOL, {key});
}

std::string QvFirebaseManager::GetRemoteSettingsString(std::string_view key) {
    return Call<std::string>(METHOD_FETCH_STRING, {key});
}

void QvFirebaseManager::FetchInstanceId(Callback<const std::string&> fetchCallback) {
    // Stored before the request goes out, so it is in place however soon InstanceIdReceived runs.
    // A second request replaces it even if the first is still unanswered.
    instanceIdCallback = std::move(fetchCallback);
    Call(METHOD_FETCH_INSTANCE_ID, {Proxy(&InstanceIdReceived)});
}

void QvFirebaseManager::PredictComplete(const std::string& result) {
    Log::Info("====Predict Compleate");
    OnPredictComplete(result);
}

void QvFirebaseManager::RemoteConfigDidFetch(int status) {
    // Set for any status, so it tells that a fetch was answered, not that it succeeded: status 2
    // is reported as Failure and sets it too. It is set before the event, so listeners already see
    // it.
    isRemoteConfigDidFetched = true;
    OnRemoteConfigDidFetch(static_cast<RemoteConfigFetchStatus>(status));
}
