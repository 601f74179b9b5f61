#pragma once

#include "platform/adverts/BannerPlacement.h"
#include "platform/core/QvBridge.h"

/// The banner.
class QvAdmobManager final : QvSdkBridge<QvAdmobManager> {
public:
    static inline Event<> OnBannerClick;
    /// Whether a banner was loaded.
    static inline Event<bool> OnBannerLoad;

    static void SetUserConsent(bool isConsentAvailable);
    /// Does not show the banner.
    static void Initialize();
    static bool IsBannerAvailable();
    static void ShowBanner();
    static void HideBanner();

    static void ChangeUnitId(const std::string& unitId);
    static void Resize(BannerSize size, BannerPosition position = CurrentPositionType());
    static void SetPositionType(BannerPosition position);
    // Neither follows Resize or SetPositionType.
    static BannerSize CurrentSizeType() { return BannerSize::kGADAdSizeBannerType; }
    static BannerPosition CurrentPositionType() { return BannerPosition::Bottom; }
};
