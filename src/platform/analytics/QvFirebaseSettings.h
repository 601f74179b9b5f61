/*
 * Keeps one service's identifiers and defaults in a settings object, and hands them out through
 * static getters that read the shared Instance(). The four identifiers pass through Configured
 * with their field name, while the defaults and the cache time are returned as they stand. A
 * member counts as data once FIELDS lists it.
 */
#pragma once

#include "engine/host/Application.h"
#include "platform/core/QvSdkSettings.h"

/// What a key of the remote configuration holds until a fetch says otherwise.
struct DefaultValueStruct {
    std::string key;
    std::string value;
    std::string description;

    RECORD(DefaultValueStruct, key, value, description)
};

/// The analytics project's identifiers, the remote configuration's defaults, and what a phone build needs for them.
class QvFirebaseSettings final : public QvSdkSettings<QvFirebaseSettings> {
public:
    static constexpr std::string_view Section = "firebase";
    // The tab is what SplitGradleLines cuts at, so this one literal stands for two Gradle lines.
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "compile 'com.google.firebase:firebase-core:16.0.3'\t"
        "compile 'com.google.firebase:firebase-config:16.0.0'";
    static constexpr std::string_view REPOSITORIES_GRADLE_ELEMENTS = "maven { url 'https://analytics.invalid/maven' }";

    // Returns the instance's own list, so a reference that is kept sees later changes.
    static const std::vector<DefaultValueStruct>& DefaultValues() { return Instance().defaultValues; }
    static std::int64_t CacheExpiration() { return Instance().cacheExpiration; }
    static std::string AppID() { return Configured("appID", Instance().appID); }
    static std::string GCMSenderID() { return Configured("gcmSenderID", Instance().gcmSenderID); }
    static std::string ApiKey() { return Configured("apiKey", Instance().apiKey); }
    static std::string ClientID() { return Configured("clientID", Instance().clientID); }
    static std::string_view BunldeID() { return Application::Identifier(); }

    std::string appID;
    std::string gcmSenderID;
    std::string apiKey;
    std::string clientID;
    std::int64_t cacheExpiration = 3600;  ///< Seconds.
    std::vector<DefaultValueStruct> defaultValues;

    FIELDS(QvFirebaseSettings, Object, appID, gcmSenderID, apiKey, clientID, cacheExpiration, androidSettings,
           defaultValues)
};
