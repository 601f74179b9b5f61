#include "shop/subscription/SubscriptionFoolishPopup.h"

#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/offers/DiamondMembershipProposal.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItemSubscription.h"
#include "shop/popups/Selling.h"
#include "shop/shops/ShopReal.h"
#include "shop/subscription/SubscriptionManager.h"

using namespace AnalyticsKeys::EngineAnalitics;
using namespace AnalyticsKeys::GdprAnalitics;

REGISTER(SubscriptionFoolishPopup)

namespace {

/// Until the store has named its own.
constexpr auto FallbackPrice = "$7.99";

/// What analytics calls the steps of one of the two offers.
struct Funnel {
    const char *show, *attempt, *done, *skip;
};

bool IsFirstLaunchOffer(PopupType type) {
    return type == PopupType::SubscriptionFoolishFull;
}

Funnel FunnelOf(PopupType type) {
    if (IsFirstLaunchOffer(type))
        return {SUBSCRIPTION_START_SHOW, SUBSCRIPTION_START_TRY, SUBSCRIPTION_START_DONE, SUBSCRIPTION_START_SKIP};
    return {SUBSCRIPTION_FOOLISH_SHOW, SUBSCRIPTION_FOOLISH_TRY, SUBSCRIPTION_FOOLISH_DONE, SUBSCRIPTION_FOOLISH_SKIP};
}

/// Once the player has answered it, the first-launch offer does not come again.
void MarkAnswered(PopupType type) {
    if (IsFirstLaunchOffer(type)) ProposalsManager::SetIsFirstLaunchSubscriptionFoolishActive(false);
}

}  // namespace

void SubscriptionFoolishPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    StatisticsManager::SendAnalytics(FunnelOf(typePopup).show);
    SubscriptionOfferPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void SubscriptionFoolishPopup::OnLoaded() {
    if (priceCells.size() != priceLabels.size()) throw std::invalid_argument("each price label needs its cell");
}

void SubscriptionFoolishPopup::OnEnable() {
    SubscriptionOfferPopup::OnEnable();
    FollowPrice(ShopManager::CachedStoreItemSubscriptionWeek());
    Listen(tryForFreeButton->OnClick, &SubscriptionFoolishPopup::WeekButton_OnClick);
    if (restoreButton) Listen(restoreButton->OnClick, &SubscriptionFoolishPopup::RestoreButton_OnClick);
}

void SubscriptionFoolishPopup::SetPrice() {
    const ShopItem* week = ShopManager::CachedStoreItemSubscriptionWeek();
    if (!week) return;
    const std::string price = Selling::PriceText(week);
    for (std::size_t i = 0; i < priceLabels.size(); ++i) {
        SetFittedText(priceCells[i], priceLabels[i], price.empty() ? FallbackPrice : price);
    }
}

void SubscriptionFoolishPopup::CloseButton_OnClick() {
    GUIPopup::CloseButton_OnClick();
    StatisticsManager::SendAnalytics(FunnelOf(typePopup).skip);
    MarkAnswered(typePopup);
}

void SubscriptionFoolishPopup::WeekButton_OnClick() {
    StatisticsManager::SendAnalytics(FunnelOf(typePopup).attempt);
    Selling::PlayButtonSound();
    Selling::BuyWhileBusy(ShopManager::CachedStoreItemSubscriptionWeek(), [popup = Ref(this), type = typePopup] {
        StatisticsManager::SendAnalytics(FunnelOf(type).done);
        MarkAnswered(type);
        if (auto* offer =
                dynamic_cast<DiamondMembershipProposal*>(ProposalsManager::Instance()->ActiveMenuProposal())) {
            offer->DisappearProposal();
        }
        if (IsLive(popup)) popup->Hide();
    });
}

void SubscriptionFoolishPopup::RestoreButton_OnClick() {
    Selling::PlayButtonSound();
    if (IsFirstLaunchOffer(typePopup)) StatisticsManager::SendAnalytics(SUBSCRIPTION_START_RESTORE_TRY);
    GUIManager::ShowLoadingScreen();
    ShopReal::RestorePurchases([popup = Ref(this)](bool isRestored) {
        GUIManager::HideLoadingScreen();
        if (!isRestored || !SubscriptionManager::IsSubscriptionActive()) return;
        StatisticsManager::SendAnalytics(SUBSCRIPTION_START_RESTORE_DONE);
        if (IsLive(popup)) popup->CloseButton_OnClick();
    });
}
