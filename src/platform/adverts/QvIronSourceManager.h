#pragma once

#include "platform/core/QvBridge.h"

/// Rewarded videos, interstitials and the offerwall. An advert that was asked for is answered by its Show event with
/// false, or by that event with true and later the Finish event.
class QvIronSourceManager final : QvSdkBridge<QvIronSourceManager> {
public:
    static inline Event<bool> OnIronSourceVideoShow;
    /// Whether the reward was earned.
    static inline Event<bool> OnIronSourceVideoFinish;
    static inline Event<> OnIronSourceVideoClicked;
    static inline Event<bool> OnIronSourceInterstitialShow;
    static inline Event<> OnIronSourceInterstitialFinish;
    static inline Event<> OnIronSourceInterstitialClicked;
    static inline Event<> OnIronSourceInterstitialLoaded;
    static inline Event<const std::string&> OnIronSourceBannerDidLoad;
    static inline Event<bool> OnIronSourceOfferwallShow;
    /// The credits beyond those last saved.
    static inline Event<int> OnIronSourceOfferwallCreditsReceived;
    static inline Event<bool> OnIronSourceOfferwallInitialized;

    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();
    static std::string GetVersion();

    static bool IsVideoAvailable();
    /// False, with no event to follow, if there is no video after all.
    static bool ShowVideo();
    static bool IsInterstitialAvailable();
    /// False, with no event to follow, if there is no interstitial after all.
    static bool ShowInterstitial();
    static void RequestInterstitial();

    static bool IsOfferwallAvailable() { return true; }
    static void ShowOfferwall();
    static void ReceiveCredits();
    static int CurrentReceivedCredits();
    static void SaveCredits(int amount);

    // On this platform the SDK has no banner and never reports answers out of order.
    static void ShowBanner() {}
    static void HideBanner() {}
    static void BannerDidLoad(const std::string& errorText) { OnIronSourceBannerDidLoad(errorText); }
    static void VideoCallbacksWrongOrder();

private:
    static void OfferwallCreditsReceived(int totalCredits, bool isFirstCreditsCheck);
};
