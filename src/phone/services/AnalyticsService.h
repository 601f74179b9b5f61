#pragma once

#include "phone/PhoneService.h"

/// The analytics and attribution SDKs. What they are told goes into the record of calls and nowhere else; the remote
/// configuration is the game's own defaults under the user's overrides.
class AnalyticsService final : public PhoneService {
public:
    explicit AnalyticsService(PhoneParts& parts);

private:
    void DefineFirebase();
    void DefineAttribution();
    void DefineFacebook();

    void FetchRemoteConfig(std::int64_t cacheSeconds, bool isDeveloper, const Proxy& fetched, int count,
                           const JavaStrings& keys, const JavaStrings& values);
    /// Empty for an unknown key.
    String RemoteValue(const String& key);
    void SetLoggedIn(const Proxy& proxy, bool value);
    void SendToken(const Proxy& proxy);

    std::map<String, String> remoteDefaults;
    bool isFetched = false;
    bool isLoggedIn = false;
};
