#pragma once

#include "platform/adverts/BannerPlacement.h"
#include "platform/core/QvSdkSettings.h"

/// The banner's keys, size and place, and what a phone build needs for it.
class QvAdmobSettings final : public QvSdkSettings<QvAdmobSettings> {
public:
    static constexpr std::string_view Section = "admob";
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "compile \"com.google.android.gms:play-services-ads:$GOOGLE_PLAY_SERVICES\"";

    static std::string AppKey() { return Configured("appKey", Instance().appKey); }
    static std::string UnitID() { return Configured("unitID", Instance().unitID); }
    static int SizeType() { return static_cast<int>(Instance().sizeTypeBanner); }
    static int PositionType() { return static_cast<int>(Instance().positionTypeBanner); }
    static bool IsTestDevicesNeeded() { return Instance().isTestDevicesNeeded; }
    static std::vector<std::string> TestDevicesIDs();

    std::vector<std::string> androidTestDevices;
    std::string appKey;
    std::string unitID;
    BannerPosition positionTypeBanner = BannerPosition::Top;
    bool isNeedUseViewConstraints = false;
    BannerSize sizeTypeBanner = BannerSize::kGADAdSizeBannerType;
    bool isTestDevicesNeeded = true;
    std::vector<std::string> additionalTestDevices;
    std::string appLovinSDKKey;
    bool isNeedInitializeAppLovinSDK = false;
    bool linkAdMobFramework = false;
    bool linkAppLovinFramework = false;
    std::vector<std::string> androidAdditionalTestDevicesIds;
    std::string menuUnitID;
    std::string inGameUnitID;

    FIELDS(QvAdmobSettings, Object, androidTestDevices, appKey, unitID, positionTypeBanner, isNeedUseViewConstraints,
           sizeTypeBanner, isTestDevicesNeeded, additionalTestDevices, appLovinSDKKey, isNeedInitializeAppLovinSDK,
           linkAdMobFramework, linkAppLovinFramework, androidAdditionalTestDevicesIds, menuUnitID, inGameUnitID,
           androidSettings)
};
