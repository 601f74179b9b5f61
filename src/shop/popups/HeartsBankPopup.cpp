/*
 * Shows the heart count with the refill countdown, and hands out hearts for a video or for coins.
 * The count and the countdown are redrawn at every Update, while the prices are read in Show
 * alone. Both ways of paying coins meet in BuyForCoins, which sends a player who cannot pay on to
 * the mini bank.
 */
#include "shop/popups/HeartsBankPopup.h"

#include "audio/AudioManager.h"
#include "engine/core/Text.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/consumables/ConsumableHearth.h"
#include "flight/consumables/ConsumableInfo.h"
#include "flight/consumables/ConsumablesManager.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/adverts/AdvertisingManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/ShopManager.h"
#include "shop/popups/Selling.h"
#include "shop/prices/ShopPriceCoins.h"
#include "shop/subscription/SubscriptionManager.h"

using namespace AnalyticsKeys;

REGISTER(HeartsBankPopup)

namespace {

constexpr auto MAX_COUNT_OF_HEARTS = "/5";

ConsumableInfo* FindConsumable(ConsumablesType type) {
    ConsumableInfo* item = ShopManager::FindConsumable(type);
    if (!item) Log::Warning("The catalogue has no item of type {}", EnumName(type));
    return item;
}

ConsumableInfo* HeartInfo() {
    return FindConsumable(ConsumablesType::Heart);
}

ConsumableInfo* HeartInfoMultyItem() {
    return FindConsumable(ConsumablesType::HeartsMultyItem);
}

// Passes a missing item on as a null price, so that Show can leave the bundle's label as it is.
const ShopPriceCoins* CoinPriceOf(const ConsumableInfo* item) {
    return item ? item->GetShopPriceCoins() : nullptr;
}

}  // namespace

void HeartsBankPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::POP_HEARTS);
    ShowHearts();
    Selling::OfferForVideoOrCoins(*adverstingCell, *coinsCell, *priceForOneHeartLabel, CoinPriceOf(HeartInfo()));
    if (const auto* price = CoinPriceOf(HeartInfoMultyItem())) priceOfHeartsLabel->SetText(ToText(price->Price()));
    animatorHandler->SetAnimation(appearAnimationName, false, 0);
    // Queued behind the entrance, which plays once; the idle animation then loops.
    animatorHandler->AddAnimation(appearAnimationIdleName, true, 0);
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void HeartsBankPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(advertisingButton->OnClick, &HeartsBankPopup::AdvertisingButton_OnClick);
    Listen(buyHeartsButton->OnClick, &HeartsBankPopup::BuyHeartsButton_OnClick);
}

void HeartsBankPopup::ShowHearts() {
    const auto* heart = dynamic_cast<ConsumableHearth*>(ConsumablesManager::Instance()->Find(ConsumablesType::Heart));
    if (!heart) return;
    const auto& refill = heart->AppearTimer();
    // Reads zero when no refill is running, and never goes below zero when a timer has overrun.
    timeForNewHeartLabel->SetText(
        Timer::GetTimeHHMMSS(refill && refill->IsStarted() ? std::max(refill->LeftTime(), 0.0f) : 0));
    countOfHeartsLabel->SetText(ToText(heart->Count()) + MAX_COUNT_OF_HEARTS);
}

void HeartsBankPopup::BuyForCoins(ConsumableInfo* item) {
    ShopManager::Buy(item, CurrencyType::Coins, [](const PurchaseResult& transaction) {
        // An empty result means that nothing was attempted, so the player is offered coins. An
        // attempt that was made and failed does not open the mini bank.
        if (!transaction) GUIManager::ShowPopup(PopupType::MiniBank);
    });
    // The popup goes without waiting for the outcome. The callback above captures nothing of it,
    // so it may run later.
    Hide();
}

void HeartsBankPopup::AdvertisingButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    // Members pay coins for the single heart and skip the video.
    if (SubscriptionManager::IsSubscriptionActive()) return BuyForCoins(HeartInfo());

    Selling::ShowVideo(*this, [popup = Ref(this)](ShowVideoStatus status) {
        if (status == ShowVideoStatus::Success) {
            // The heart is granted through the shop and not through the popup, so it arrives even
            // if the popup has gone during the video.
            ShopManager::Buy(HeartInfo(), CurrencyType::Free);
            StatisticsManager::SendAnalytics(EngineAnalitics::HEART_VIDEO_CLAIMED);
        } else if (status == ShowVideoStatus::VideoCancelled) {
            StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_SKIP);
        } else {
            // With a status such as NoVideoAvailable the popup stays open, so the player can try
            // again or buy the bundle. A watched or a skipped video closes it.
            return;
        }
        if (IsLive(popup)) popup->Hide();
    });
}

void HeartsBankPopup::BuyHeartsButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::GET_CHARACTER_COMMON);
    BuyForCoins(HeartInfoMultyItem());
}
