#include "shop/subscription/SubscriptionRewardPopup.h"

#include "audio/AudioManager.h"
#include "frame/data/Settlement.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/subscription/SubscriptionManager.h"

REGISTER(SubscriptionRewardPopup)

namespace {

const PayingFlow MemberRewardFlow{"member-reward"};

}  // namespace

void SubscriptionRewardPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    rewardDay = std::max(SubscriptionManager::SubscriptionRewardCount(), 1);
    coinsLabel->SetText(fmt::format("+{}", MultiplySaturated(rewardDay, SubscriptionManager::CoinsForDay())));
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void SubscriptionRewardPopup::OnEnable() {
    GUIPopup::OnEnable();
    if (claimButton) Listen(claimButton->OnClick, &SubscriptionRewardPopup::ClaimReward);
}

void SubscriptionRewardPopup::ClaimReward() {
    if (rewardDay == 0) return;
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    // The claim settles every day up to now, so also one that has fallen due while the popup was open.
    const int days = std::max(std::exchange(rewardDay, 0), SubscriptionManager::SubscriptionRewardCount());
    const Settled settled = Settle({.flow = MemberRewardFlow,
                                    .goods =
                                        [&](const Settling& settling) {
                                            StatisticsManager::AddCoins(
                                                MultiplySaturated(days, SubscriptionManager::CoinsForDay()), settling);
                                        },
                                    // Paid once a running plan owes no more days. The days of one that ran out while
                                    // the popup was open are still paid, as they were shown.
                                    .claim = Claim::Period(
                                        [] {
                                            return SubscriptionManager::SubscriptionRewardCount() > 0 ||
                                                   !SubscriptionManager::IsSubscriptionActive();
                                        },
                                        &SubscriptionManager::ClaimReward)});
    // Undone, the player has been told, and may claim again.
    if (settled == Settled::Undone) {
        rewardDay = days;
        return;
    }
    Hide();
}
