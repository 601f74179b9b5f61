/*
 * Supplies the attribution SDK's keys and debug switch from the shared settings instance, and the
 * Gradle lines for an Android build.
 */
#pragma once

#include "platform/core/QvSdkSettings.h"

/// The keys of the attribution SDK, and what a phone build needs for it.
class QvAppsflyerSettings final : public QvSdkSettings<QvAppsflyerSettings> {
public:
    static constexpr std::string_view Section = "appsflyer";
    // The tab that ends the first literal separates the two entries once they are joined.
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "compile 'com.appsflyer:af-android-sdk:4.8.15'\t"
        "compile 'com.android.installreferrer:installreferrer:1.0'";

    static std::string AppID() { return Configured("appID", Instance().appID); }
    // The key that starts the SDK; AppID takes no part in QvAppsflyerManager::Initialize.
    static std::string DevKey() { return Configured("devKey", Instance().devKey); }
    static bool EnableDebug() { return Instance().enableDebug; }

    std::string appID;
    std::string devKey;
    bool enableDebug = false;

    FIELDS(QvAppsflyerSettings, Object, appID, devKey, enableDebug, androidSettings)
};
