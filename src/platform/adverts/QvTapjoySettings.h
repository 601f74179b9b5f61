#pragma once

#include "platform/core/QvSdkSettings.h"

/// The offerwall's key and placement, and what a phone build needs for it.
class QvTapjoySettings final : public QvSdkSettings<QvTapjoySettings> {
public:
    static constexpr std::string_view Section = "tapjoy";
    /// Commented out, so that a build adds nothing.
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "//compile 'com.tapjoy:tapjoy-android-sdk:11.12.2@aar'";
    static constexpr std::string_view REPOSITORIES_GRADLE_ELEMENTS = "maven { url 'https://offerwall.invalid/maven' }";

    static std::string AppKey() { return Configured("appKey", Instance().appKey); }
    static bool EnableDebug() { return Instance().enableDebug; }
    static const std::string& OfferwallPlacementTag() { return Instance().offerwallPlacementTag; }

    std::string appKey;
    bool enableDebug = false;
    bool linkFramework = false;
    std::string offerwallPlacementTag;

    FIELDS(QvTapjoySettings, Object, appKey, enableDebug, linkFramework, offerwallPlacementTag, androidSettings)
};
