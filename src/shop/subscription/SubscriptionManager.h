#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "frame/app/TimeChecker.h"
#include "frame/data/Stored.h"
#include "platform/store/SubscriptionResult.h"

class ShopItem;
class ShopItemSubscription;

/// The membership: whether the player has it, and how many days of coins they are owed. It keeps no record of
/// purchases, so every question goes to the store.
class SubscriptionManager final : public SingletonBehaviour<SubscriptionManager> {
public:
    /// A plan has been bought or restored.
    static inline Event<ShopItemSubscription&> OnSubscriptionActive;

    /// The plan that analytics last heard of.
    static inline const Stored<std::string> LastActiveSubscription{"last_active_subscription", StoredRule::Text()};
    static inline const Stored<bool> LastActiveSubscriptionDataSent{"subscription_was_activated", StoredRule::Flag()};
    /// Up to when the daily coins have been paid. Its rule judges it by the checked date, which its claims are dated
    /// by: on the game's clock alone, a date paid up to the service's day would read as the device's now once the
    /// service is gone, offering days that no claim could pay.
    static inline const Stored<DateTime> LastSubscriptionRewardDate{
        "subscription_reward_date", StoredRule::PaidUpTo(TimeSpan::FromDays(1)).JudgedBy([] {
            return std::max(StoredRule::Now(), TimeChecker::LastRealUtcDate.Get());
        })};

    /// Now, but never before the last date that the time service confirmed: turning the clock back prolongs nothing.
    /// The now of the daily coins' rule, so that what it offers and what a claim pays cannot part.
    static DateTime CheckedDate() { return LastSubscriptionRewardDate.Rule().JudgedAt(); }
    static bool IsSubscriptionActive();
    /// The plan's item id, or the store's id of a product that we do not sell. Empty without a membership.
    static std::string ActiveSubscription();

    /// The days whose coins are due, the day of the purchase among them. Stores nothing.
    static int SubscriptionRewardCount();
    /// Marks those days as paid. The coins are the caller's to add.
    static void ClaimReward();
    static int CoinsForDay() { return Instance()->coinsForDay; }
    static int GemsForDay() { return Instance()->gemsForDay; }

    static SubscriptionResult SubscriptionForDate(DateTime date);
    static SubscriptionResult SubscriptionForID(const std::string& subscriptionID);
    static SubscriptionResult LastSubscription();

    // The titles are text keys.
    const std::string& PrivacyPolicyLink() const { return privacyPolicyLink; }
    const std::string& PrivacyPolicyTitle() const { return privacyPolicyTitle; }
    const std::string& TermsOfUseLink() const { return termsOfUseLink; }
    const std::string& TermsOfUseTitle() const { return termsOfUseTitle; }
    const std::string& SubscriptionLink() const { return subscriptionLinkAndroid; }
    const std::string& SubscriptionTitle() const { return subscriptionTitle; }

private:
    static void ReportPlan(const std::string& plan);

    void Awake() override;
    void Start() override;
    void Update() override;
    void GameManager_OnGameLoaded();
    void ShopItem_OnItemPurchased(ShopItem& item);
    void CustomGUI_OnDebugGUI();

    int coinsForDay = 1000;
    int gemsForDay = 100;
    std::string privacyPolicyLink;
    std::string privacyPolicyTitle;
    std::string termsOfUseLink;
    std::string termsOfUseTitle;
    std::string subscriptionLinkAndroid;
    std::string subscriptionTitle;

    float checkSubscriptionTimer = 0;

    COMPONENT(SubscriptionManager, Component, coinsForDay, gemsForDay, privacyPolicyLink, privacyPolicyTitle,
              termsOfUseLink, termsOfUseTitle, subscriptionLinkAndroid, subscriptionTitle)
};
