#include "shop/subscription/SubscriptionManager.h"

#include "engine/core/Text.h"
#include "engine/host/Screen.h"
#include "engine/render/DebugGui.h"
#include "frame/app/CustomGUI.h"
#include "frame/app/GameManager.h"
#include "gui/core/GUIManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/analytics/QvFirebaseManager.h"
#include "platform/store/QvStoreManager.h"
#include "services/analytics/UserProperties.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItemSubscription.h"

REGISTER(SubscriptionManager)

namespace {

constexpr float CHECK_ACTIVE_SUBSCRIPTION_INTERVAL = 180;
constexpr auto NO_SUBSCRIPTION_STRING = "simple";
constexpr auto SHOP_ITEM_ID_FIRST_SUBSTRING = "diamond";

/// The store's sandbox runs through a plan in minutes.
constexpr int SandboxMinutesPerDay = 2;

int RewardDaysIn(TimeSpan span) {
    return std::max(0, ShopManager::IsPurchasesInSandbox() ? span.Minutes() / SandboxMinutesPerDay : span.Days());
}

DateTime AddRewardDays(DateTime date, int days) {
    return ShopManager::IsPurchasesInSandbox() ? date.AddMinutes(days * SandboxMinutesPerDay) : date.AddDays(days);
}

bool Exists(const SubscriptionResult& order) {
    return !order.productID.empty();
}

/// The order that nothing has been paid for yet, if the player is at the beginning of a membership: their first, or the
/// first after a break.
std::optional<SubscriptionResult> OpeningOrder(DateTime paidUntil, const SubscriptionResult& current) {
    if (paidUntil == DateTime::MinValue()) return SubscriptionManager::LastSubscription();
    if (!Exists(SubscriptionManager::SubscriptionForDate(paidUntil))) return current;
    return std::nullopt;
}

/// A plan that starts after now was bought before the clock was set back. It runs, but the days of its coins count from
/// its start: until the clock is there again, none falls due, and the date up to which they are paid, which may lie
/// ahead of now then, is not read, since reading it would bring it back to now.
bool IsAheadOf(const SubscriptionResult& plan, DateTime now) {
    return Exists(plan) && plan.purchaseDate > now;
}

void LogDebugPurchase(const PurchaseResult& transaction) {
    if (!transaction) return;
    Log::Info("---------------transaction.statusCode{}", EnumName(transaction->statusCode));
    Log::Info("---------------transaction.transactionState{}", EnumName(transaction->transactionState));
    if (transaction->statusCode == StatusCode::NoInternetConnection) GUIManager::ShowPopup(PopupType::NoInternet, true);
}

}  // namespace

bool SubscriptionManager::IsSubscriptionActive() {
    return Exists(SubscriptionForDate(CheckedDate()));
}

std::string SubscriptionManager::ActiveSubscription() {
    const std::string productID = SubscriptionForDate(CheckedDate()).productID;
    for (const ShopItem* plan :
         {ShopManager::CachedStoreItemSubscriptionWeek(), ShopManager::CachedStoreItemSubscriptionMonth(),
          ShopManager::CachedStoreItemSubscriptionYear()}) {
        if (plan && plan->BundleProductID() == productID) return plan->ShopItemID();
    }
    return productID;
}

int SubscriptionManager::SubscriptionRewardCount() {
    const DateTime now = CheckedDate();
    const SubscriptionResult current = SubscriptionForDate(now);
    if (IsAheadOf(current, now)) return 0;
    const DateTime paidUntil = LastSubscriptionRewardDate;
    if (const auto opening = OpeningOrder(paidUntil, current)) {
        return Exists(*opening) ? RewardDaysIn(now - opening->purchaseDate) + 1 : 0;
    }
    if (!Exists(current)) return 0;

    const SubscriptionResult old = SubscriptionForDate(paidUntil);
    if (old.subscriptionID == current.subscriptionID) return RewardDaysIn(now - paidUntil);
    // Whole periods that passed without a visit are not made up for.
    return RewardDaysIn((old.expirationDate - paidUntil) + (now - current.purchaseDate));
}

void SubscriptionManager::ClaimReward() {
    const DateTime now = CheckedDate();
    const SubscriptionResult current = SubscriptionForDate(now);
    if (!Exists(current)) return LastSubscriptionRewardDate.Set(now);
    if (IsAheadOf(current, now)) return;

    // By whole days only, so that a late claim does not put off the next one.
    const DateTime paidUntil = LastSubscriptionRewardDate;
    const auto opening = OpeningOrder(paidUntil, current);
    const DateTime from = opening ? opening->purchaseDate : paidUntil;
    LastSubscriptionRewardDate = AddRewardDays(from, RewardDaysIn(now - from));
}

SubscriptionResult SubscriptionManager::SubscriptionForDate(DateTime date) {
    return QvStoreManager::SubscriptionForDate(date);
}

SubscriptionResult SubscriptionManager::SubscriptionForID(const std::string& subscriptionID) {
    return QvStoreManager::SubscriptionForID(subscriptionID);
}

SubscriptionResult SubscriptionManager::LastSubscription() {
    return QvStoreManager::LastSubscription();
}

void SubscriptionManager::ReportPlan(const std::string& plan) {
    LastActiveSubscription = plan;
    QvFirebaseManager::SetUserProperty(
        UserProperties::DIAMOND_MEMBERSHIP_TYPE,
        plan.empty() ? NO_SUBSCRIPTION_STRING : Replaced(plan, SHOP_ITEM_ID_FIRST_SUBSTRING, ""));
}

void SubscriptionManager::Awake() {
    SingletonBehaviour::Awake();
    GameManager::OnGameLoaded.Add(this, &SubscriptionManager::GameManager_OnGameLoaded);
    CustomGUI::OnDebugGUI().Add(this, &SubscriptionManager::CustomGUI_OnDebugGUI);
}

void SubscriptionManager::Start() {
    LastActiveSubscriptionDataSent = !IsSubscriptionActive();
    ReportPlan(ActiveSubscription());
}

void SubscriptionManager::Update() {
    checkSubscriptionTimer += Time::Delta();
    if (checkSubscriptionTimer < CHECK_ACTIVE_SUBSCRIPTION_INTERVAL) return;
    checkSubscriptionTimer = 0;
    if (const std::string plan = ActiveSubscription(); plan != LastActiveSubscription.Get()) ReportPlan(plan);
}

void SubscriptionManager::GameManager_OnGameLoaded() {
    ShopItem::OnItemPurchased.Add(this, &SubscriptionManager::ShopItem_OnItemPurchased);
}

void SubscriptionManager::ShopItem_OnItemPurchased(ShopItem& item) {
    // Told once the plan is kept, and not at all if its purchase is undone.
    if (auto* plan = dynamic_cast<ShopItemSubscription*>(&item))
        AfterSettling(Bind(plan, [plan] { OnSubscriptionActive(*plan); }));
}

void SubscriptionManager::CustomGUI_OnDebugGUI() {
    const auto button = [](float aboveBottom, const char* caption) {
        return DebugGui::Button({200, Screen::Height - aboveBottom, 150, 50}, caption);
    };
    button(450, "OpenContent");
    if (button(400, "SubscriptionMonth")) {
        ShopManager::Buy(ShopManager::CachedStoreItemSubscriptionMonth(), CurrencyType::Real, &LogDebugPurchase);
    }
    if (button(350, "SubscriptionYear")) {
        ShopManager::Buy(ShopManager::CachedStoreItemSubscriptionYear(), CurrencyType::Real, &LogDebugPurchase);
    }
}
