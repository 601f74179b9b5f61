#pragma once

#include "platform/core/QvBridge.h"

/// An offerwall with its own currency. The game only logs events through it, which needs no Initialize.
class QvTapjoyManager final : QvSdkBridge<QvTapjoyManager> {
public:
    static inline Event<bool> OnTapjoyInitialized;
    static inline Event<bool> OnTapjoyOfferwallShow;
    /// Carries the player's whole balance.
    static inline Event<int> OnTapjoyFinish;
    static inline Event<int> OnTapjoyEarnCurrency;
    static inline Event<int> OnTapjoySpendCurrency;

    static void SetUserConsent(bool isConsentAvailable);
    static void Initialize();
    static void LogEvent(const std::string& eventName, const JavaString& category = {}, const JavaString& param1 = {},
                         const JavaString& param2 = {});
    static void LogEvent(const std::string& eventName, const JavaString& category, const JavaString& param1,
                         const JavaString& param2, int value);

    static bool IsOfferwallAvailable() { return true; }
    static void ShowOfferwall();
    static void GetCurrencyBalance();
    static void SpendCurrency(int currencyAmount);

private:
    static void ContentDidPresent(const std::string& placementName, bool result);
};
