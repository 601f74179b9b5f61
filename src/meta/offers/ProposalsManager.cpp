#include "meta/offers/ProposalsManager.h"

#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "frame/util/StuffUtility.h"
#include "gui/core/GUIManager.h"
#include "levels/GameSettings.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "meta/offers/X2CoinsProposal.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/application/QvApplicationStateRegister.h"
#include "platform/store/QvStoreManager.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItemSubscription.h"
#include "shop/popups/DoubleCoinsPopup.h"
#include "shop/popups/MoneyPopup.h"
#include "shop/subscription/SubscriptionManager.h"

REGISTER(ProposalsManager)

namespace {

constexpr double ShortestRewardedSeconds = 10;
constexpr double LongestRewardedSeconds = 24 * 60 * 60;
constexpr float OfflineRewardStep = 10;

/// While a popup offers the coins of an offline period, its start, and that of the next period if the game was sent
/// away meanwhile: the stored start stays until the coins are paid, so that a crash leaves them to be offered again.
std::optional<DateTime> offeredPeriodStart;
std::optional<DateTime> nextPeriodStart;

TimeSpan Since(const Stored<DateTime>& date) {
    return GameManager::CurrentDateTime() - date.Get();
}

bool IsInMenu() {
    const Ref<StageLevel> level = LevelsManager::CurrentStageLevel();
    return level && level->CurrentStageLevelState() == StageLevelStates::MainMenu;
}

bool IsOfflinePopupOpen() {
    const GUIPopup* popup = GUIManager::ActivePopup();
    return popup && popup->TypePopup() == PopupType::MoneyOffline;
}

template <class Proposal, class Type>
std::vector<Ref<Proposal>> ByPriority(const std::vector<Ref<Proposal>>& proposals, const std::vector<Type>& priority) {
    std::vector<Ref<Proposal>> ordered;
    for (const Type type : priority) {
        const auto found =
            std::ranges::find(proposals, type, [](const auto& proposal) { return proposal->ProposalType(); });
        if (found != proposals.end()) ordered.push_back(*found);
    }
    return ordered;
}

template <class Proposal>
Proposal* FirstAvailable(const std::vector<Ref<Proposal>>& proposals) {
    const auto found =
        std::ranges::find_if(proposals, [](const auto& proposal) { return proposal->IsProposalAvailable(); });
    return found == proposals.end() ? nullptr : found->Get();
}

}  // namespace

void ProposalsManager::UpdateProposals() {
    activeMenuProposal = GetMenuProposal();
    if (activeMenuProposal) activeMenuProposal->AppearProposal();

    popupsQueue.clear();
    if (const PopupType popup = GetDiamondshipPopup(); popup != PopupType::None) popupsQueue.push_back(popup);
    if (IsOfflineRewardAvailable()) popupsQueue.push_back(PopupType::MoneyOffline);
    activeForcePopupProposal = GetForcedPopupProposal();
    if (activeForcePopupProposal) popupsQueue.push_back(activeForcePopupProposal->GetPopupType());
}

void ProposalsManager::ShowQueuePopup() {
    if (popupsQueue.empty()) return OnAllForcedPopupShown();

    const PopupType type = popupsQueue.front();
    // A request for the popup that is showing would be dropped, and its coins with it. That popup's hide asks again.
    if (type == PopupType::MoneyOffline && IsOfflinePopupOpen()) return;
    popupsQueue.pop_front();

    switch (type) {
        case PopupType::DoubleCoins:
            return GUIManager::ShowPopup(type, false, nullptr, Bind(this, &ProposalsManager::PrepareDoubleCoinsPopup));
        case PopupType::MoneyOffline:
            if (!IsOfflineRewardAvailable()) return ShowQueuePopup();
            return MoneyPopup::Open(type, GetOfflineReward(), MoneyPopupType::None);
        case PopupType::SubscriptionReward:
            // A queue that was refilled while this popup was open lists it again, and it always pays at least a day.
            return IsSubscribeRewardAvailable() ? GUIManager::ShowPopup(type) : ShowQueuePopup();
        case PopupType::SubscriptionFoolish:
            return GUIManager::ShowPopup(type, false, [] { LastFoolishPopupDate = GameManager::CurrentDateTime(); });
        default: return GUIManager::ShowPopup(type);
    }
}

int ProposalsManager::CalculateMoneyPopupMultiplierType(PopupType popupType) const {
    if (popupType != PopupType::MoneyFlying && popupType != PopupType::MoneyOffline) return 2;
    if (!Application::IsOnline()) return 8;

    int multiplier = 4;
    if (popupType == PopupType::MoneyOffline) return multiplier;

    int denied = FlyingCoinsMultiplierDeniedCount;
    if (moneyFlyingPopupMultiplierMaxDeniedCount >= 1) denied %= moneyFlyingPopupMultiplierMaxDeniedCount;
    int highestStep = 0;
    for (const GUIMoneyPopupMultiplierInfo& step : moneyFlyingPopupMultiplierInfos) {
        if (step.minDeniedCount > denied || step.minDeniedCount <= highestStep) continue;
        highestStep = step.minDeniedCount;
        multiplier = step.multiplayerValue;
    }
    return multiplier;
}

bool ProposalsManager::IsOfflineRewardAvailable() const {
    return LastOfflineRewardDate.Get() != DateTime::MinValue() && StatisticsManager::IsTutorialComplete() &&
           Since(LastOfflineRewardDate).TotalSeconds() >= offlineCoinsMinSeconds;
}

float ProposalsManager::GetOfflineReward() {
    offeredPeriodStart = LastOfflineRewardDate.Get();
    nextPeriodStart.reset();
    const double seconds =
        std::clamp(Since(LastOfflineRewardDate).TotalSeconds(), ShortestRewardedSeconds, LongestRewardedSeconds);

    const GameSettings& settings = GameSettings::Instance();
    const float share = settings.offlineCoinsCurve.Evaluate(static_cast<float>(seconds / LongestRewardedSeconds));
    return StuffUtility::RoundUp(Lerp(settings.offlineCoinsMinValue, settings.offlineCoinsMaxValue, share),
                                 OfflineRewardStep);
}

void ProposalsManager::EndOfflinePeriod() {
    // The next period began when the game went away, by the clock of then: one that the time service has put back
    // since has it begin now, where the rule would, rather than ahead of every clock that will ever read it.
    LastOfflineRewardDate =
        nextPeriodStart ? std::min(*nextPeriodStart, GameManager::CurrentDateTime()) : DateTime::MinValue();
    AfterSettling([] {
        offeredPeriodStart.reset();
        nextPeriodStart.reset();
    });
}

Claim ProposalsManager::OfflineClaim() {
    // Paid once the period offered has ended, which the date of the last reward says.
    return Claim::Period([] { return !offeredPeriodStart || LastOfflineRewardDate.Get() == *offeredPeriodStart; },
                         &EndOfflinePeriod);
}

void ProposalsManager::SetLastRewardDate(DateTime currentTime) {
    const DateTime start = LastOfflineRewardDate;
    if (offeredPeriodStart && start == *offeredPeriodStart) {
        if (!nextPeriodStart) nextPeriodStart = currentTime;
    } else if (start == DateTime::MinValue()) {
        LastOfflineRewardDate = currentTime;
    }
}

bool ProposalsManager::IsSubscribeRewardAvailable() {
    return SubscriptionManager::IsSubscriptionActive() && SubscriptionManager::SubscriptionRewardCount() > 0;
}

bool ProposalsManager::IsSubscriptionFoolishActive() const {
    if (SubscriptionManager::IsSubscriptionActive() || ShopItemSubscription::HasEverSubscribed) return false;
    return StatisticsManager::LevelCompleteCount >= matchCountForFoolishPopup &&
           Since(LastFoolishPopupDate).TotalMinutes() >= minutesBetweenFoolishPopup &&
           QvStoreManager::LastSubscription().productID.empty() && GameManager::IsNetworkAvailable();
}

bool ProposalsManager::IsFirstLaunchSubscriptionFoolishActive() {
    return isFirstLaunchSubscription && Application::IsOnline();
}

bool ProposalsManager::IsIngameChestAvailable() const {
    return Since(LastIngameChestTime).TotalMinutes() >= ingameChestAvaliableMinutes &&
           StatisticsManager::IsSecondTutorialPhaseComplete() && StatisticsManager::TopDistance() > 0;
}

bool ProposalsManager::IsNoAdsAvailable() const {
    const ShopItem* noAds = ShopManager::CachedNoAds();
    return StatisticsManager::LevelCompleteCount > levelCount && noAds && !noAds->IsBought() &&
           !SubscriptionManager::IsSubscriptionActive();
}

PopupType ProposalsManager::GetDiamondshipPopup() const {
    if (SubscriptionManager::IsSubscriptionActive()) {
        return IsSubscribeRewardAvailable() ? PopupType::SubscriptionReward : PopupType::None;
    }
    if (IsFirstLaunchSubscriptionFoolishActive()) return PopupType::SubscriptionFoolishFull;
    return IsSubscriptionFoolishActive() ? PopupType::SubscriptionFoolish : PopupType::None;
}

MenuProposalBase* ProposalsManager::GetMenuProposal() const {
    return FirstAvailable(menuProposals);
}

ForcePopupProposalBase* ProposalsManager::GetForcedPopupProposal() const {
    return FirstAvailable(forcedPopupProposals);
}

void ProposalsManager::Awake() {
    SingletonBehaviour::Awake();
    menuProposals = ByPriority(menuProposalsObject, menuProposalsPriority);
    for (const auto& proposal : menuProposals) proposal->IntializeProposal();
    forcedPopupProposals = ByPriority(forcedPopupProposalsObject, forcedPopupProposalsPriority);
}

void ProposalsManager::OnEnable() {
    Listen(QvApplicationStateRegister::OnApplicationEnteredBackground,
           &ProposalsManager::QvApplicationStateRegister_OnApplicationEnteredBackground);
    Listen(MenuProposalBase::OnDisappearProposal, &ProposalsManager::MenuProposalBase_OnDisappearProposal);
    Listen(GUIPopup::OnPopupHide, [this] {
        // An offer that runs out refills the queue, also in mid-match. What it holds then must wait for the menu.
        if (popupsQueue.empty() || IsInMenu()) ShowQueuePopup();
    });
}

void ProposalsManager::OnDisable() {
    if (!isBackgroundActive && StatisticsManager::IsTutorialComplete())
        SetLastRewardDate(GameManager::CurrentDateTime());
}

void ProposalsManager::QueueOfflineRewardInMenu() {
    // The period on offer is read again on the clock that the service may just have corrected: one that has not begun
    // by it is owed nothing, and its popup goes rather than refuse every way out.
    if (IsOfflinePopupOpen() && OfflineClaim().IsPaid())
        dynamic_cast<MoneyPopup&>(*GUIManager::ActivePopup()).Withdraw();
    if (!IsInMenu()) return;

    if (IsOfflineRewardAvailable() && std::ranges::count(popupsQueue, PopupType::MoneyOffline) == 0) {
        popupsQueue.push_back(PopupType::MoneyOffline);
    }
    if (popupsQueue.size() == 1) ShowQueuePopup();
}

void ProposalsManager::PrepareDoubleCoinsPopup(GUIPopup& popup) {
    const auto* offer = dynamic_cast<X2CoinsProposal*>(ActiveMenuProposal());
    if (!offer || !offer->ProposalTimer()) return;
    dynamic_cast<DoubleCoinsPopup&>(popup).Initialize(offer->ProposalTimer()->LeftTime());
    if (activeForcePopupProposal) activeForcePopupProposal->DisappearProposal();
}

void ProposalsManager::QvApplicationStateRegister_OnApplicationEnteredBackground(bool isEnterBackground) {
    isBackgroundActive = isEnterBackground;
    if (isEnterBackground && StatisticsManager::IsTutorialComplete()) {
        SetLastRewardDate(GameManager::CurrentDateTime());
    } else {
        // The device's clock may have been moved while the game was away.
        GameManager::GetTimeChecker().CheckServerTime(Bind(this, &ProposalsManager::QueueOfflineRewardInMenu));
    }
}

void ProposalsManager::MenuProposalBase_OnDisappearProposal() {
    UpdateProposals();
    OnUpdateProposal();
}
