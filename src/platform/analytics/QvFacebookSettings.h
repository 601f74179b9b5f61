/*
 * Keeps the game's identity for the social network's SDK, derives the URL scheme from it, and
 * carries the Gradle lines for an Android build.
 */
#pragma once

#include "platform/core/QvSdkSettings.h"

/// The game's identity on the social network, and what a phone build needs for it.
class QvFacebookSettings final : public QvSdkSettings<QvFacebookSettings> {
public:
    static constexpr std::string_view Section = "facebook";
    static constexpr const char* FB_PREFIX_URL_SCHEME = "fb";
    // The entries with $SUPPORT_V7 need double quotes, since Groovy fills in variables only there;
    // in single quotes the name would stay as plain text.
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "compile 'com.facebook.android:facebook-login:4.36.0'\t"
        "compile \"com.android.support:customtabs:$SUPPORT_V7\"\t"
        "compile \"com.android.support:support-fragment:$SUPPORT_V7\"";

    static std::string AppID() { return Configured("appID", Instance().appID); }
    static const std::string& DisplayName() { return Instance().displayName; }
    static std::string ClientToken() { return Configured("clientToken", Instance().clientToken); }
    // The ID 123 gives fb123. It uses AppID() rather than the field, so the scheme matches the ID
    // given to the SDK.
    static std::string URLScheme() { return FB_PREFIX_URL_SCHEME + AppID(); }

    std::string appID;
    std::string displayName;
    std::string clientToken;
    bool linkFrameworks = true;

    FIELDS(QvFacebookSettings, Object, appID, displayName, clientToken, linkFrameworks, androidSettings)
};
