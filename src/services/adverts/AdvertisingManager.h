#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "frame/data/Stored.h"
#include "services/adverts/Advertising.h"

/// The game's advert policy: when an advert may run, and what the game does meanwhile. Videos and interstitials pause
/// and mute it, and whatever happens both are undone before the caller hears back.
class AdvertisingManager final : public SingletonBehaviour<AdvertisingManager> {
public:
    /// The pause that an interstitial or a video puts before the next interstitial: the longest is the period of the
    /// next one's due time.
    static TimeSpan LongestPause();
    static int MatchesPlayed();
    /// The earliest moment for the next interstitial, whatever the key says.
    static inline const Stored<DateTime> LastInterstitialDate{"LastInterstitialshowDate",
                                                              StoredRule::DueTime(&LongestPause)};
    /// The match count then, which the matches played since can only have reached.
    static inline const Stored<int> LastMatchCount{"LastMatchCount", StoredRule::Level(&MatchesPlayed)};
    /// When the game last went into the background.
    static inline const Stored<DateTime> LatestMaximizeCrossPromoDate{"Advertising_LatestCrossPromoDate",
                                                                      StoredRule::PastTime()};

    /// A subscriber's video counts as watched at once.
    static void ShowVideo(Callback<ShowVideoStatus> callback);
    /// Shows one if it is due; calls back when the game may go on.
    static void ShowInterstitial(Callback<> onFinishInterstitial);
    static void ShowCrossPromo();
    static void ShowBanner();
    static void HideBanner();

    static bool IsInterstitialAvailable();
    static bool IsCrossPromoAvailable();

    void Initialize();
    const std::string& AdvertisingId() const { return advertisingId; }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void QvApplicationStateRegister_OnApplicationEnteredBackground(bool isBackgroundEntered) const;

    float crossPromoMaximizeCooldownSeconds = 10;
    std::vector<AdType> adPriorityList;

    Advertising advertising;
    std::string advertisingId = "None";
    bool isInitialized = false;

    COMPONENT(AdvertisingManager, Component, crossPromoMaximizeCooldownSeconds, adPriorityList)
};
