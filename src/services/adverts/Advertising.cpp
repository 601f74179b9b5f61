/*
 * Connects the ad networks and shows videos, interstitials, cross promotions and banners, each
 * refused while IsAdsActive holds. Initialize fills two maps by type, and ChoosePlatform picks
 * from the first by the caller's priority list. A show that borrows a network raises a flag, which
 * the network's answer lowers before the result is passed on. Banners go straight to
 * QvAdmobManager, whose load event comes back here to be reported as revenue and to run the
 * callback kept by ShowBanner.
 */
#include "services/adverts/Advertising.h"

#include "engine/core/Text.h"
#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "frame/app/CustomDebug.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/adverts/QvAdmobManager.h"
#include "platform/analytics/QvAppsflyerManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItem.h"
#include "shop/subscription/SubscriptionManager.h"

using namespace AnalyticsKeys;

namespace {

constexpr float ADMOB_IMPRESSION_DEFAULT_REVENUE = 0.0002f;

const Stored<int> AdMobBannerLoadCount{"admob_banner_load_count", StoredRule::Count()};

// Creates a network for each type once. A repeated type and a type for which Create gives nothing
// are skipped: the list A, B, A makes two networks at most.
template <class Key, class Network>
void Connect(const std::vector<Key>& types, std::map<Key, std::unique_ptr<Network>>& networks) {
    networks.clear();
    for (const Key type : types) {
        std::unique_ptr<Network> network = networks.contains(type) ? nullptr : Network::Create(type);
        if (!network) continue;
        network->Initialize();
        networks[type] = std::move(network);
    }
}

}  // namespace

bool Advertising::IsPlayerAdFree() {
    // A missing no-ads item counts as not bought, so the subscription alone decides.
    const ShopItem* noAds = ShopManager::CachedNoAds();
    return SubscriptionManager::IsSubscriptionActive() || (noAds && noAds->IsBought());
}

void Advertising::Initialize(const std::vector<AdType>& adsTypes, const std::vector<CrossPromoType>& crossPromoTypes) {
    if (std::exchange(isInitialized, true)) return;
    Connect(adsTypes, advertisingPlatforms);
    Connect(crossPromoTypes, crossPromos);
    QvAdmobManager::Initialize();
    QvAdmobManager::OnBannerLoad.Add(this, &Advertising::QvAdmobManager_OnBannerLoad);
    QvAdmobManager::OnBannerClick.Add(this, [] { StatisticsManager::SendAnalytics(EngineAnalitics::BANNER_CLICK); });
}

void Advertising::Shutdown() {
    if (!std::exchange(isInitialized, false)) return;
    QvAdmobManager::OnBannerLoad.RemoveAll(this);
    QvAdmobManager::OnBannerClick.RemoveAll(this);
    // The maps keep their entries; the lowered isInitialized stops the shows that use them, until
    // Initialize clears and refills them.
    for (const auto& [type, platform] : advertisingPlatforms) platform->Shutdown();
    for (const auto& [type, handler] : crossPromos) handler->Shutdown();
}

void Advertising::ShowVideo(std::span<const AdType> adPriorityList, Callback<ShowVideoStatus> callback) {
    AdvertisingPlatform* platform = ChoosePlatform(adPriorityList, &AdvertisingPlatform::IsVideoAvailable);
    if (!platform) return callback(ShowVideoStatus::NoVideoAvailable);
    Log::Info("-----Video showStart{}", EnumName(platform->PlatformType()));
    // Set before the call, because a network that answers at once would otherwise leave the flag
    // up.
    isVideoActive = true;
    platform->ShowVideo(Bind(this, [this, callback](ShowVideoStatus status) {
        // Lowered first, so the callback already finds this video over.
        isVideoActive = false;
        callback(status);
    }));
}

void Advertising::ShowInterstitial(std::span<const AdType> adPriorityList, Callback<bool> onFinishInterstitial) {
    AdvertisingPlatform* platform = ChoosePlatform(adPriorityList, &AdvertisingPlatform::IsInterstitialAvailable);
    if (!platform) return onFinishInterstitial(false);
    isInterstitialShowing = true;
    platform->ShowInterstitial(Bind(this, [this, onFinishInterstitial](bool wasShown) {
        isInterstitialShowing = false;
        onFinishInterstitial(wasShown);
    }));
}

void Advertising::ShowCrossPromo(CrossPromoType type, Callback<bool> onFinishCrossPromo) {
    const auto handler = crossPromos.find(type);
    if (!isInitialized || handler == crossPromos.end() || !handler->second->IsAvailable() || IsAdsActive()) {
        return onFinishCrossPromo(false);
    }
    isCrossPromoActive = true;
    handler->second->ShowCrossPromo(Bind(this, [this, onFinishCrossPromo](bool wasShown) {
        // ShowBanner asks IsAdsActive, so the flag is lowered before it is called.
        isCrossPromoActive = false;
        if (wasShown) ShowBanner(nullptr);
        onFinishCrossPromo(wasShown);
    }));
}

void Advertising::ShowBanner(Callback<bool> onFinishCallback) {
    if (IsAdsActive() || !QvAdmobManager::IsBannerAvailable() || !StatisticsManager::IsTutorialComplete() ||
        IsPlayerAdFree())
        return;
    isBannerActive = true;
    QvAdmobManager::ShowBanner();
    OnBannerShow(true);
    onShowBannerFinishCallback = std::move(onFinishCallback);
}

void Advertising::HideBanner() {
    if (!std::exchange(isBannerActive, false)) return;
    OnBannerShow(false);
    QvAdmobManager::HideBanner();
}

Routine Advertising::DownloadAdRevenue() {
    // This object may be gone when the answer comes, so self is tested before the member is
    // written.
    const Ref<Advertising> self = this;
    // One number.
    const std::shared_ptr<const HttpCall> call =
        Http::Send({.url = UserSettings::GetString("adRevenueUrl"), .longestAnswer = 4 * 1024});
    co_await Answer(call);
    if (!call->response.IsSuccess()) {
        CustomDebug::LogError("Can't download ad revenue with error: {}", call->response.error);
    } else if (self) {
        // Text that is no number becomes -1, which QvAdmobManager_OnBannerLoad replaces with the
        // default revenue.
        receivedAdMobImpressionRevenue = ParseNumber<float>(Trimmed(call->response.body)).value_or(-1);
    }
}

AdvertisingPlatform* Advertising::ChoosePlatform(std::span<const AdType> adPriorityList,
                                                 bool (AdvertisingPlatform::*isAvailable)() const) {
    AdvertisingPlatform* candidate = nullptr;
    // The list runs from most to least wanted, and the first available network ends the search.
    for (const AdType type : adPriorityList) {
        const auto found = advertisingPlatforms.find(type);
        candidate = found == advertisingPlatforms.end() ? nullptr : found->second.get();
        if (candidate && (candidate->*isAvailable)()) break;
    }
    return isInitialized && !IsAdsActive() ? candidate : nullptr;
}

void Advertising::OnBannerLoad(float revenue) const {
    StatisticsManager::SendAnalytics(EngineAnalitics::BANNER_LOAD, {{ParametersKeys::REVENUE, double{revenue}}});
}

void Advertising::QvAdmobManager_OnBannerLoad(bool result) {
    // A load that comes after HideBanner is not counted or reported as revenue; it only runs the
    // callback below.
    if (result && isBannerActive) {
        // A downloaded 0.0005 is used as it is, while 0 or -1 gives 0.0002.
        const float revenue =
            receivedAdMobImpressionRevenue > 0 ? receivedAdMobImpressionRevenue : ADMOB_IMPRESSION_DEFAULT_REVENUE;
        QvAppsflyerManager::LogRichEvent(UA::ADMOB_LOAD, {{QvAppsflyerEvents::REVENUE, ToText(revenue)}});
        AdMobBannerLoadCount += 1;
        // The load just counted is included: if 10 is a milestone, the tenth load sends the prefix
        // followed by 10.
        if (const int count = AdMobBannerLoadCount; UA::IsMilestone(UA::AD_MOB_BANNER_LOAD_EVENT_NUMBERS, count)) {
            StatisticsManager::SendSimpleEvent(UA::ADMOB_BANNER_LOAD_PREFIX + ToText(count), AnalyticsType::DefaultAd);
        }
        OnBannerLoad(revenue);
    }
    // Runs for every load result, failed ones included, with the callback of the latest ShowBanner
    // that was not refused.
    onShowBannerFinishCallback(result);
}
