#pragma once

#include <map>
#include <span>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "services/adverts/AdvertisingPlatform.h"
#include "services/adverts/CrossPromoRemoteHandlerBase.h"

/// Stands between the advert policy and the networks, and keeps adverts apart: one at a time, the banner included.
/// Every request but the banner's is answered exactly once.
class Advertising final : public Object {
public:
    /// True when the banner appears, false when it goes.
    static inline Event<bool> OnBannerShow;

    /// Whether the player has paid to see no adverts, by a subscription or outright.
    static bool IsPlayerAdFree();

    /// Only after consent has been given to the bridges: before that they quit the game.
    void Initialize(const std::vector<AdType>& adsTypes, const std::vector<CrossPromoType>& crossPromoTypes);
    void Shutdown();

    void ShowVideo(std::span<const AdType> adPriorityList, Callback<ShowVideoStatus> callback);
    void ShowInterstitial(std::span<const AdType> adPriorityList, Callback<bool> onFinishInterstitial);
    void ShowCrossPromo(CrossPromoType type, Callback<bool> onFinishCrossPromo);
    /// The callback hears every load of the banner from then on; a refusal is silent.
    void ShowBanner(Callback<bool> onFinishCallback);
    void HideBanner();

    /// Fetches the revenue of one banner impression from the address in the user setting "adRevenueUrl".
    Routine DownloadAdRevenue();

    bool IsVideoActive() const { return isVideoActive; }
    bool IsInterstitialShowing() const { return isInterstitialShowing; }
    bool IsCrossPromoActive() const { return isCrossPromoActive; }
    bool IsBannerActive() const { return isBannerActive; }
    bool IsAdsActive() const { return isVideoActive || isInterstitialShowing || isCrossPromoActive || isBannerActive; }

private:
    /// The first network that has such an advert, or else the last, whose refusal is then reported. Null while busy.
    AdvertisingPlatform* ChoosePlatform(std::span<const AdType> adPriorityList,
                                        bool (AdvertisingPlatform::*isAvailable)() const);
    void OnBannerLoad(float revenue) const;
    void QvAdmobManager_OnBannerLoad(bool result);

    bool isInitialized = false;
    bool isVideoActive = false;
    bool isInterstitialShowing = false;
    bool isCrossPromoActive = false;
    bool isBannerActive = false;
    std::map<CrossPromoType, std::unique_ptr<CrossPromoRemoteHandlerBase>> crossPromos;
    std::map<AdType, std::unique_ptr<AdvertisingPlatform>> advertisingPlatforms;
    float receivedAdMobImpressionRevenue = -1;
    Callback<bool> onShowBannerFinishCallback;
};
