/*
 * Sells the membership by week, month and year, and writes the prices as the store makes them
 * known. OnEnable ties each button to the plan cached at that moment, while SetPrice looks the
 * plans up again at every call. A press runs Subscribe, which hands the plan to Selling; the
 * purchase's callback then uses up the membership proposal and closes the popup once settling is
 * over.
 */
#include "shop/subscription/SubscriptionPopup.h"

#include "audio/AudioManager.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/offers/DiamondMembershipProposal.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItemSubscription.h"
#include "shop/popups/Selling.h"

using namespace AnalyticsKeys;

REGISTER(SubscriptionPopup)

void SubscriptionPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    SubscriptionOfferPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    StatisticsManager::SendAnalytics(EngineAnalitics::SUBSCRIPTION_BUTTON_SHOW);

    const auto* week = ShopManager::CachedStoreItemSubscriptionWeek();
    // At most one of the two shows: a week plan with a trial gives the trial button, one without
    // gives the week button, and no plan hides both.
    trialButton->GetObject().SetActive(week && week->IsTrial());
    weekButton->GetObject().SetActive(week && !week->IsTrial());
}

void SubscriptionPopup::OnEnable() {
    SubscriptionOfferPopup::OnEnable();
    const Ref<ShopItem> week = ShopManager::CachedStoreItemSubscriptionWeek();
    const Ref<ShopItem> month = ShopManager::CachedStoreItemSubscriptionMonth();
    const Ref<ShopItem> year = ShopManager::CachedStoreItemSubscriptionYear();
    for (const auto& plan : {week, month, year}) FollowPrice(plan.Get());
    Listen(trialButton->OnClick, [this, week] { Subscribe(week.Get()); });
    Listen(weekButton->OnClick, [this, week] { Subscribe(week.Get()); });
    Listen(monthButton->OnClick, [this, month] { Subscribe(month.Get()); });
    Listen(yearButton->OnClick, [this, year] { Subscribe(year.Get()); });
}

void SubscriptionPopup::SetPrice() {
    for (const PriceTag& tag : weekPrices) ShowPrice(ShopManager::CachedStoreItemSubscriptionWeek(), tag);
    ShowPrice(ShopManager::CachedStoreItemSubscriptionMonth(), monthPrice);
    ShowPrice(ShopManager::CachedStoreItemSubscriptionYear(), yearPrice);
}

void SubscriptionPopup::ShowPrice(const ShopItem* plan, const PriceTag& tag) {
    if (!plan) return;
    const std::string price = Selling::PriceText(plan);
    // Until a price is known the label keeps its old text and the spinner runs; a null plan, by
    // the return above, changes neither.
    if (!price.empty()) SetFittedText(tag.cell, tag.label, price);
    tag.loadingAnimation->SetActive(price.empty());
}

void SubscriptionPopup::Subscribe(ShopItem* plan) {
    StatisticsManager::SendAnalytics(EngineAnalitics::SUBSCRIPTION_BUTTON_TRY);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    Selling::BuyWhileBusy(plan, [popup = Ref(this)] {
        StatisticsManager::SendAnalytics(EngineAnalitics::SUBSCRIPTION_BUTTON_DONE);
        ProposalsManager::Instance()->UseUp<DiamondMembershipProposal>();
        AfterSettling([popup] {
            // The popup may be gone by the time settling ends, so this is checked before hiding
            // it.
            if (IsLive(popup)) popup->Hide();
        });
    });
}
