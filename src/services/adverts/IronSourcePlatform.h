#pragma once

#include "services/adverts/AdvertisingPlatform.h"

/// The network behind the rewarded videos and the interstitials. It counts the shows of both.
class IronSourcePlatform final : public AdvertisingPlatform {
public:
    IronSourcePlatform() : AdvertisingPlatform(AdType::IronSource) {}

    bool IsVideoAvailable() const override;
    bool IsInterstitialAvailable() const override;
    std::string SDKVersion() const override;

private:
    void InitializeInternal() override;
    void ShutdownInternal() override;
    bool ShowVideoInternal() override;
    bool ShowInterstitialInternal() override;

    void QvIronSourceManager_OnIronSourceVideoShow(bool result);
    void QvIronSourceManager_OnIronSourceInterstitialShow(bool result);
};
