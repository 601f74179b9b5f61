#pragma once

#include <span>

#include "engine/host/EngineAnalytics.h"
#include "platform/core/QvBridge.h"

enum class RemoteConfigFetchStatus { NoFetchYet, Success, Failure, Throttled };
ENUM(RemoteConfigFetchStatus, NoFetchYet, Success, Failure, Throttled)

/// Analytics events, user properties and the remote configuration.
class QvFirebaseManager final : QvSdkBridge<QvFirebaseManager> {
public:
    static inline Event<RemoteConfigFetchStatus> OnRemoteConfigDidFetch;
    /// Raised inside the first Initialize.
    static inline Event<> OnInitialize;
    static inline Event<const std::string&> OnPredictComplete;

    /// The SDK is told true, whatever the argument.
    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();
    static bool IsInitialized() { return isInitialized; }
    static bool IsRemoteConfigDidFetched() { return isRemoteConfigDidFetched; }

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
    static void LogEvent(const std::string& name, int value);
    static void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);

    static int GetRemoteSettingsInt(std::string_view key);
    static float GetRemoteSettingsFloat(std::string_view key);
    static bool GetRemoteSettingsBool(std::string_view key);
    static std::string GetRemoteSettingsString(std::string_view key);
    /// Only the latest callback is answered.
    static void FetchInstanceId(Callback<const std::string&> fetchCallback);

    // On this platform the SDK knows neither screens nor predictions.
    static void SetScreenName(std::string_view /*screenName*/, std::string_view /*screenClass*/) {}
    static void PredictPurchase(std::span<const float> /*inputArray*/) {}
    static void PredictComplete(const std::string& result);

private:
    static void RemoteConfigDidFetch(int status);
    static void InstanceIdReceived(const std::string& id) { instanceIdCallback(id); }

    static inline Callback<const std::string&> instanceIdCallback;
    static inline bool isRemoteConfigDidFetched = false;
    static inline bool isInitialized = false;
};
