/*
 * Pays out the coins of a reward, plain or multiplied for watching a video. Initialize fixes the
 * amounts, then the two buttons, Withdraw and quitting the application all compete for isChosen,
 * and whoever finds it unset goes ahead. Pay runs the payment as a settlement, and its result
 * decides whether the popup closes or gives the choice back. The video's outcome goes the same
 * way, through FinishVideo.
 */
#include "shop/popups/MoneyPopup.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "frame/util/StuffUtility.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUIManager.h"
#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/vx2dSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "levels/GameSettings.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/core/QvActivity.h"
#include "platform/vibration/VibrationType.h"
#include "services/adverts/AdvertisingManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/popups/Selling.h"
#include "shop/subscription/SubscriptionManager.h"

using namespace AnalyticsKeys;

REGISTER(MoneyPopup)

namespace {

constexpr auto MULTIPLAYER_SPRITE_PREFIX = "mini_flag_x";

// The fraction goes before the multiplication: 10.9 at a multiplier of 3 gives 30, not 32. Working
// in double and clamping to the range of int keeps a huge reward from overflowing the cast, and a
// negative one becomes 0.
int WholeCoins(float reward, int multiplier) {
    return static_cast<int>(
        std::clamp<double>(std::trunc(double{reward}) * multiplier, 0, std::numeric_limits<int>::max()));
}

const PayingFlow AwardFlow{"award"};
const PayingFlow OfflineFlow{"offline"};

// The type picks both the flow and the claim, which have to match: MoneyOffline settles against
// the offline claim, and every other type pays as an award with nothing to claim.
Settled Pay(PopupType type, int coins) {
    const bool isOffline = type == PopupType::MoneyOffline;
    return Settle({.flow = isOffline ? OfflineFlow : AwardFlow,
                   .goods = [&](const Settling& settling) { StatisticsManager::AddCoins(coins, settling); },
                   .claim = isOffline ? ProposalsManager::OfflineClaim()
                                      : Claim::Nothing("the award's popup closes as it pays, and the flight is over")});
}

}  // namespace

void MoneyPopup::Open(PopupType type, float reward, MoneyPopupType moneyPopupType) {
    GUIManager::ShowPopup(type, false, nullptr, [=](GUIPopup& popup) {
        // The cast is to a reference, so a type whose popup is not a MoneyPopup throws instead of
        // going on with a null.
        dynamic_cast<MoneyPopup&>(popup).Initialize(reward, moneyPopupType);
    });
}

void MoneyPopup::Initialize(float reward, MoneyPopupType moneyPopupType) {
    // Kept in a field so that the label, the sprite, the analytics and the payment all use the
    // same multiplier.
    multiplayerCoins = ProposalsManager::Instance()->CalculateMoneyPopupMultiplierType(typePopup);
    // With a minimum of 50, a reward of 20 at the end of play becomes 50 and one of 80 stays 80.
    // Other rewards are taken as they come.
    cachedReward =
        EndsPlay() ? std::max(reward, static_cast<float>(GameSettings::Instance().minimumCoinsForLevel)) : reward;

    rewardLabel->SetText(StuffUtility::GetShortNumber(cachedReward));
    StartRoutine(StuffUtility::FixedCellByText(rewardLabelCell, rewardLabel));
    xRewardLabel->SetText(StuffUtility::GetShortNumber(cachedReward * static_cast<float>(multiplayerCoins)));
    StartRoutine(StuffUtility::FixedCellByText(xRewardLabelCell, xRewardLabel));
    // A multiplier of 3 selects "mini_flag_x3", so each multiplier in use needs a sprite of that
    // name.
    coinsXSprite->SetSprite(MULTIPLAYER_SPRITE_PREFIX + ToText(multiplayerCoins));
    if (moneyPopupType != MoneyPopupType::Lose) return;
    bearLoseHeartAnimation->SetActive(true);
    // The bear grieves all the same, so the player should read that this time it cost nothing.
    if (!StatisticsManager::IsTutorialComplete() && hintLabel) hintLabel->SetText(freeLossHint);
}

void MoneyPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    if (SubscriptionManager::IsSubscriptionActive() || !StatisticsManager::IsTutorialComplete()) {
        for (const auto& cell : sucbscriptionCells) {
            // The cell gives up its size as well as its visibility, so that it leaves no gap in
            // the layout.
            cell->SetFixedSizeValue(0);
            cell->GetObject().SetActive(false);
        }
        for (const auto& layout : nonSubscriptionLayouter) layout->SetActive(false);
    }
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    if (EndsPlay()) AudioManager::PlayAudioWithKey(AudioKeys::UI::PENG_NICE_2);
}

void MoneyPopup::Withdraw() {
    // Taking the choice without paying also stops the buttons and OnApplicationQuit from paying
    // later. If a choice has already been made, the popup is left to it.
    if (std::exchange(isChosen, true)) return;
    Hide();
}

void MoneyPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(awardButton->OnClick, &MoneyPopup::AwardButton_OnClick);
    Listen(xAwardButton->OnClick, &MoneyPopup::XAwardButton_OnClick);
    Listen(animation->OnEvent, [this](const TrackEntry&, const AnimationEvent& event) {
        // The animation decides the moment of the gold effect; its other events are ignored.
        if (event.name != moneyEffectInfo.eventName) return;
        Selling::PlayEffect(ParticleSystemKeys::FX_GRAAL_GOLD, *moneyEffectInfo.transform);
    });
}

// Pays the plain amount if the player has not chosen yet. Once a button or Withdraw has taken the
// choice, nothing is paid here.
void MoneyPopup::OnApplicationQuit() {
    // Nothing would offer these coins again.
    if (!std::exchange(isChosen, true)) Pay(typePopup, WholeCoins(cachedReward, 1));
}

void MoneyPopup::AwardButton_OnClick() {
    if (std::exchange(isChosen, true)) return;
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    // Undone, the player has been told, and may choose again; coins that the wallet cannot hold would be refused at
    // every try, so the player goes on without them.
    const int coins = WholeCoins(cachedReward, 1);
    // Taking isChosen before this call keeps a second press from paying twice.
    if (Pay(typePopup, coins) != Settled::Undone) {
        GameManager::PlayVibration(VibrationType::ImpactLight);
    } else if (StatisticsManager::HasRoomForCoins(coins)) {
        // Either button, or quitting, can now pay again.
        isChosen = false;
        return;
    }
    if (!EndsPlay()) return Hide();
    // The coins are paid before the advert starts, so they do not depend on how it ends.
    AdvertisingManager::ShowInterstitial(Bind(this, [this] { Hide(); }));
}

void MoneyPopup::XAwardButton_OnClick() {
    if (std::exchange(isChosen, true)) return;
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    // Sent at the press, before it is known whether a video will play or the wallet has room, and
    // for beginners as well.
    StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_REWARDXBUTTON_FINISHED,
                                     {{ParametersKeys::BUTTON_TYPE, multiplayerCoins}});

    // Carries copies of the amount, the multiplier and the type, so the payment itself needs
    // nothing from the popup. Only updatePopup, called last, goes back to it.
    auto settle = [coins = WholeCoins(cachedReward, multiplayerCoins), multiplier = multiplayerCoins, type = typePopup,
                   updatePopup = Bind(this, &MoneyPopup::FinishVideo)](ShowVideoStatus status) mutable {
        // Undone, the player has been told, and the popup goes as after a video that could not be shown.
        if (status == ShowVideoStatus::Success && Pay(type, coins) == Settled::Undone)
            status = ShowVideoStatus::NoVideoAvailable;
        if (status == ShowVideoStatus::VideoCancelled) {
            // Skipping the video gives up the offline coins, so their period is closed here
            // without a payment.
            if (type == PopupType::MoneyOffline) ProposalsManager::EndOfflinePeriod();
            StatisticsManager::SendAnalytics(EngineAnalitics::VIDEO_SKIP,
                                             {{ParametersKeys::PLACEMENT, fmt::format("X{}", multiplier)}});
        }
        // Comes after the payment, because a payment that was undone has changed the status by
        // then.
        updatePopup(status);
    };
    // Beginners get a taste of the multiplier for nothing.
    if (EndsPlay() && !StatisticsManager::IsTutorialComplete()) return settle(ShowVideoStatus::Success);
    // A video for coins that the wallet cannot hold would be watched for nothing: the player may still choose again.
    if (!StatisticsManager::HasRoomForCoins(WholeCoins(cachedReward, multiplayerCoins))) {
        isChosen = false;
        return QvActivity::ShowToast(LocalisationManager::LocalizedStringOrSource(StatisticsManager::WalletFullText));
    }
    // Reached only when the wallet has room for the full multiplied amount.
    Selling::ShowVideo(*this, settle);
}

void MoneyPopup::FinishVideo(ShowVideoStatus status) {
    // Leaving the video early forfeits the plain award too.
    isChosen = status == ShowVideoStatus::Success || status == ShowVideoStatus::VideoCancelled;
    // Any other status keeps the popup open with the choice returned. An undone payment arrives as
    // NoVideoAvailable, so the player can try the video again or take the plain award.
    if (isChosen) Hide();
}
