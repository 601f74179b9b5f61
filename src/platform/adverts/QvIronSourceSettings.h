/*
 * Holds the mediation SDK's settings and the Gradle text that an Android build needs for it.
 * Values are read through static accessors on the shared Instance(), while the banner choices sit
 * in a nested record with a field list of its own. The dependency and repository strings are
 * compile-time constants, so stored settings do not change them. A new setting has to be declared
 * as a member and also named in FIELDS, or in RECORD for the banner.
 */
#pragma once

#include "platform/core/QvSdkSettings.h"

/// Flags.
enum class IronSourceModule { RewardedVideo = 1, Interstitial = 2, Banner = 4, Offerwall = 8 };

enum class IronSourceBannerSize { Default, Large, Rectangle, Smart };
// The macro names the enumerators a second time, so adding one means changing both lines.
ENUM(IronSourceBannerSize, Default, Large, Rectangle, Smart)

enum class IronSourceBannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
ENUM(IronSourceBannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)

struct IronSourceBannerSettings {
    IronSourceBannerSize size = IronSourceBannerSize::Default;
    IronSourceBannerPosition position = IronSourceBannerPosition::Top;

    RECORD(IronSourceBannerSettings, size, position)
};

/// The key of the mediation SDK, and what a phone build needs for it.
class QvIronSourceSettings final : public QvSdkSettings<QvIronSourceSettings> {
public:
    /// The names that `excludeFrameworks` may list.
    struct IronSourceAdapters {
        static constexpr std::string_view ADAPTER_ADMOB = "AdMobAdapter";
        static constexpr std::string_view ADAPTER_APPLOVIN = "AppLovinAdapter";
        static constexpr std::string_view ADAPTER_CHARTBOOST = "ChartboostAdapter";
        static constexpr std::string_view ADAPTER_FACEBOOK = "FacebookAdapter";
        static constexpr std::string_view ADAPTER_TAPJOY = "TapjoyAdapter";
        static constexpr std::string_view ADAPTER_ENGINEADS = "EngineAdsAdapter";
        static constexpr std::string_view ADAPTER_VUNGLE = "VungleAdapter";
    };

    static constexpr std::string_view Section = "ironSource";
    // Adjacent literals join into one string, so a piece that is not the last must end in its
    // separator, or two entries run together. Each adapter named above has a line here. The @jar
    // suffix makes Gradle fetch that artifact alone, without its transitive dependencies, so
    // whatever it depends on needs a line of its own.
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "compile 'com.ironsource.sdk:mediationsdk:6.7.11@jar'\t"
        "compile 'com.ironsource.adapters:applovinadapter:4.2.0@jar'\t"
        "compile 'com.ironsource.adapters:admobadapter:4.2.2@jar'\t"
        "compile 'com.ironsource.adapters:chartboostadapter:4.1.5@jar'\t"
        "compile 'com.ironsource.adapters:facebookadapter:4.2.0@jar'\t"
        "compile 'com.ironsource.adapters:tapjoyadapter:4.1.3@jar'\t"
        "compile 'com.ironsource.adapters:engineadsadapter:4.1.2@jar'\t"
        "compile 'com.ironsource.adapters:vungleadapter:4.1.4@jar'\t"
        "compile 'com.google.code.gson:gson:2.8.2'\t"
        "compile 'javax.inject:javax.inject:1@jar'\n"
        "compile 'de.greenrobot:eventbus:2.2.1@jar'\n"
        "compile 'io.reactivex:rxjava:1.2.0@jar'\n"
        "compile 'io.reactivex:rxandroid:1.2.1'\n"
        "compile 'com.squareup.okhttp3:okhttp:3.6.0@jar'\n"
        "compile 'com.squareup.okio:okio:1.11.0@jar'\n"
        "compile 'com.squareup.retrofit2:retrofit:2.2.0@jar'\n"
        "compile 'com.squareup.retrofit2:converter-gson:2.2.0@jar'\n"
        "compile 'com.squareup.retrofit2:adapter-rxjava:2.2.0@jar'\n"
        "compile 'com.google.dagger:dagger:2.7@jar'\n"
        "compile 'com.vungle:publisher-sdk-android:6.3.17'";
    static constexpr std::string_view REPOSITORIES_GRADLE_ELEMENTS =
        "maven { url 'https://mediation.invalid/sdk' }\t"
        "maven { url 'https://mediation.invalid/adapters' }\t"
        "maven { url 'https://networks.invalid/maven' }";

    // Passes the stored key through Configured, a step that reading the appKey field directly
    // would skip.
    static std::string AppKey() { return Configured("appKey", Instance().appKey); }
    static bool ValidateIntegration() { return Instance().checkValidate; }

    std::string appKey;
    bool checkValidate = false;
    std::vector<std::string> excludeFrameworks;
    bool linkIronSourceFramework = true;
    // A bit mask of IronSourceModule values, held as an int because a scoped enum has no | of its
    // own. The default is 1 | 2 = 3: rewarded videos and interstitials are on, banner (4) and
    // offerwall (8) are off.
    int modules = static_cast<int>(IronSourceModule::RewardedVideo) | static_cast<int>(IronSourceModule::Interstitial);
    IronSourceBannerSettings bannerSettings;

    FIELDS(QvIronSourceSettings, Object, appKey, checkValidate, excludeFrameworks, linkIronSourceFramework, modules,
           bannerSettings, androidSettings)
};
