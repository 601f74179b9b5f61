#pragma once

#include <deque>

#include "frame/app/SingletonBehaviour.h"
#include "meta/offers/ForcePopupProposalBase.h"
#include "meta/offers/MenuProposalBase.h"

class Claim;
class GUIPopup;

enum class GUIMoneyPopupMultiplierType { None, X2, X4, X6, X8 };
ENUM(GUIMoneyPopupMultiplierType, None, X2, X4, X6, X8)

/// Decides what greets the player in the menu: the offer on the tab, and a queue of up to three popups (subscription,
/// offline reward, forced offer) that moves on whenever any popup hides. It also measures the time spent away.
class ProposalsManager final : public SingletonBehaviour<ProposalsManager> {
public:
    /// An offer has disappeared, and the tab has been given out again.
    static inline Event<> OnUpdateProposal;
    /// Every time that the queue is asked for a popup and has none.
    static inline Event<> OnAllForcedPopupShown;
    static inline Event<> OnFreeUpgradeGet;

    /// Chooses the tab's offer and refills the queue.
    void UpdateProposals();
    void ShowQueuePopup();
    /// Null when no offer is available.
    MenuProposalBase* ActiveMenuProposal() const { return activeMenuProposal.Get(); }
    /// Ends the tab's offer if it is of that kind. The tab may have changed hands since it was tapped.
    template <class Offer>
    void UseUp() const {
        if (auto* offer = dynamic_cast<Offer*>(ActiveMenuProposal())) offer->DisappearProposal();
    }

    /// What a video multiplies that money popup's coins by.
    int CalculateMoneyPopupMultiplierType(PopupType popupType) const;

    bool IsOfflineRewardAvailable() const;
    /// The coins that the offline period has earned. It runs on until `EndOfflinePeriod`, the record of the popup's
    /// settlement when it pays them.
    static float GetOfflineReward();
    static void EndOfflinePeriod();
    /// The offline period offered, which EndOfflinePeriod pays.
    static Claim OfflineClaim();
    /// Starts an offline period, unless one is running; while one is offered, the next begins once it is paid.
    static void SetLastRewardDate(DateTime currentTime);

    static bool IsSubscribeRewardAvailable();
    bool IsSubscriptionFoolishActive() const;
    static bool IsFirstLaunchSubscriptionFoolishActive();
    static void SetIsFirstLaunchSubscriptionFoolishActive(bool value) { isFirstLaunchSubscription = value; }
    bool IsIngameChestAvailable() const;
    bool IsNoAdsAvailable() const;

    PopupType GetDiamondshipPopup() const;
    MenuProposalBase* GetMenuProposal() const;
    ForcePopupProposalBase* GetForcedPopupProposal() const;

    /// The start of the running offline period; the minimum date while none runs.
    static inline const Stored<DateTime> LastOfflineRewardDate{"offline_reward_date_key",
                                                               StoredRule::Period(TimeSpan::FromDays(1))};
    static inline const Stored<DateTime> LastFoolishPopupDate{"last_foolish_popup_date",
                                                              StoredRule::Period(TimeSpan::FromDays(1))};
    static inline const Stored<int> FlyingCoinsMultiplierDeniedCount{"flying_coins_multiplier_denied_count",
                                                                     StoredRule::Count()};
    static inline const Stored<DateTime> LastIngameChestTime{"last_ingame_chest",
                                                             StoredRule::Period(TimeSpan::FromDays(1))};
    static inline const Stored<int> PenguinIcebergCount{"penguin_iceberg_count", StoredRule::Count()};

private:
    struct GUIMoneyPopupMultiplierInfo {
        GUIMoneyPopupMultiplierType type = GUIMoneyPopupMultiplierType::None;
        int minDeniedCount = 0;
        int multiplayerValue = 0;

        RECORD(GUIMoneyPopupMultiplierInfo, type, minDeniedCount, multiplayerValue)
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void QueueOfflineRewardInMenu();
    void PrepareDoubleCoinsPopup(GUIPopup& popup);

    void QvApplicationStateRegister_OnApplicationEnteredBackground(bool isEnterBackground);
    void MenuProposalBase_OnDisappearProposal();

    static inline const Stored<bool> isFirstLaunchSubscription{"is_first_launch_subscription", StoredRule::Flag(),
                                                               true};

    std::vector<MenuProposalType> menuProposalsPriority;
    std::vector<Ref<MenuProposalBase>> menuProposalsObject;
    std::vector<ForcePopupProposalType> forcedPopupProposalsPriority;
    std::vector<Ref<ForcePopupProposalBase>> forcedPopupProposalsObject;
    int offlineCoinsMinSeconds = 10;
    std::vector<GUIMoneyPopupMultiplierInfo> moneyFlyingPopupMultiplierInfos;
    int moneyFlyingPopupMultiplierMaxDeniedCount = 6;
    int matchCountForFoolishPopup = 3;  ///< Wins before the subscription is offered.
    float minutesBetweenFoolishPopup = 60;
    int levelCount = 5;  ///< Wins after which no-adverts is on offer.
    int ingameChestAvaliableMinutes = 15;

    std::vector<Ref<MenuProposalBase>> menuProposals;  ///< By priority, like the next.
    std::vector<Ref<ForcePopupProposalBase>> forcedPopupProposals;
    Ref<MenuProposalBase> activeMenuProposal;
    Ref<ForcePopupProposalBase> activeForcePopupProposal;
    bool isBackgroundActive = false;
    std::deque<PopupType> popupsQueue;

    COMPONENT(ProposalsManager, Component, menuProposalsPriority, menuProposalsObject, forcedPopupProposalsPriority,
              forcedPopupProposalsObject, offlineCoinsMinSeconds, moneyFlyingPopupMultiplierInfos,
              moneyFlyingPopupMultiplierMaxDeniedCount, matchCountForFoolishPopup, minutesBetweenFoolishPopup,
              levelCount, ingameChestAvaliableMinutes)
};
