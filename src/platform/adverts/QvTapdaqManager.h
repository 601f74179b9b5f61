#pragma once

#include "platform/core/QvBridge.h"

/// The interstitial that promotes our other games.
class QvTapdaqManager final : QvSdkBridge<QvTapdaqManager> {
public:
    static inline Event<bool> OnTapdaqInterstitialShow;
    static inline Event<> OnTapdaqInterstitialFinish;
    static inline Event<> OnTapdaqInterstitialClick;

    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();
    static bool IsInterstitialAvailable();
    /// Does not ask whether there is one.
    static void ShowInterstitial();
};
