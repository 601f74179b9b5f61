/*
 * Supplies the game's identifiers for the game service and the Gradle dependencies of an Android
 * build. Each getter looks in the installation's settings first, under a key such as
 * "playGames.appId", with the field from the data as the fallback.
 */
#pragma once

#include "platform/core/QvSdkSettings.h"

/// The game's identity in the game service, and what a phone build needs for it.
class QvGPGSSettings final : public QvSdkSettings<QvGPGSSettings> {
public:
    static constexpr std::string_view Section = "playGames";
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "compile \"com.google.android.gms:play-services-auth:$GOOGLE_PLAY_SERVICES\"\t"
        "compile \"com.google.android.gms:play-services-games:$GOOGLE_PLAY_SERVICES\"\t"
        "compile \"com.android.support:support-fragment:$SUPPORT_V7\"";

    // Callers need this rather than the field, which does not show what the installation has set.
    static std::string AppId() { return Configured("appId", Instance().appId); }
    static std::string WebClientId() { return Configured("webClientId", Instance().webClientId); }

    std::string appId;
    std::string webClientId;

    FIELDS(QvGPGSSettings, Object, appId, webClientId, androidSettings)
};
