/*
 * One popup class serves two offers, and typePopup decides which analytics steps are sent and
 * whether an answer retires the offer. The base class's Show calls SetPrice before presenting, and
 * a price change calls it again. Buying and restoring finish in callbacks that may outlive the
 * popup, so these check that it is live before touching it.
 */
#include "shop/subscription/SubscriptionFoolishPopup.h"

#include "audio/AudioManager.h"
#include "frame/data/Settlement.h"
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

using namespace AnalyticsKeys;

REGISTER(SubscriptionFoolishPopup)

namespace {

/// Until the store has named its own.
constexpr auto FallbackPrice = "$7.99";

/// What analytics calls the steps of one of the two offers.
struct Funnel {
    // FunnelOf fills these by position, so the order here and there has to match.
    const char *show, *attempt, *done, *skip;
};

bool IsFirstLaunchOffer(PopupType type) {
    return type == PopupType::SubscriptionFoolishFull;
}

// Any type other than the first-launch one gets the steps of the menu offer.
Funnel FunnelOf(PopupType type) {
    if (IsFirstLaunchOffer(type))
        return {GdprAnalitics::SUBSCRIPTION_START_SHOW, GdprAnalitics::SUBSCRIPTION_START_TRY,
                GdprAnalitics::SUBSCRIPTION_START_DONE, GdprAnalitics::SUBSCRIPTION_START_SKIP};
    return {EngineAnalitics::SUBSCRIPTION_FOOLISH_SHOW, EngineAnalitics::SUBSCRIPTION_FOOLISH_TRY,
            EngineAnalitics::SUBSCRIPTION_FOOLISH_DONE, EngineAnalitics::SUBSCRIPTION_FOOLISH_SKIP};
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
    // SetPrice walks both lists with one index, so unequal lengths would read past the end of the
    // cells.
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
    // Without the plan in the catalogue the labels keep the text they have.
    if (!week) return;
    const std::string price = Selling::PriceText(week);
    for (std::size_t i = 0; i < priceLabels.size(); ++i) {
        SetFittedText(priceCells[i], priceLabels[i], price.empty() ? FallbackPrice : price);
    }
}

// A successful restore also ends here, so it too sends the skip step and marks the offer as
// answered.
void SubscriptionFoolishPopup::CloseButton_OnClick() {
    GUIPopup::CloseButton_OnClick();
    StatisticsManager::SendAnalytics(FunnelOf(typePopup).skip);
    MarkAnswered(typePopup);
}

void SubscriptionFoolishPopup::WeekButton_OnClick() {
    StatisticsManager::SendAnalytics(FunnelOf(typePopup).attempt);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    // The type is captured by value, so the reporting and marking work even if the popup has gone
    // by the time the purchase succeeds.
    Selling::BuyWhileBusy(ShopManager::CachedStoreItemSubscriptionWeek(), [popup = Ref(this), type = typePopup] {
        StatisticsManager::SendAnalytics(FunnelOf(type).done);
        MarkAnswered(type);
        ProposalsManager::Instance()->UseUp<DiamondMembershipProposal>();
        AfterSettling([popup] {
            // Settling may come later still, so the popup is checked only at the moment of hiding.
            if (IsLive(popup)) popup->Hide();
        });
    });
}

void SubscriptionFoolishPopup::RestoreButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    if (IsFirstLaunchOffer(typePopup)) StatisticsManager::SendAnalytics(GdprAnalitics::SUBSCRIPTION_START_RESTORE_TRY);
    GUIManager::ShowLoadingScreen();
    ShopReal::RestorePurchases([popup = Ref(this)](bool isRestored) {
        // The loading screen goes before the early return, so that a failed restore does not leave
        // it up.
        GUIManager::HideLoadingScreen();
        // A restore can succeed without bringing back a membership that still runs; the offer then
        // stays open.
        if (!isRestored || !SubscriptionManager::IsSubscriptionActive()) return;
        StatisticsManager::SendAnalytics(GdprAnalitics::SUBSCRIPTION_START_RESTORE_DONE);
        if (IsLive(popup)) popup->CloseButton_OnClick();
    });
}
