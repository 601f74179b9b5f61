#pragma once

#include "gui/core/GUIPopup.h"

class vx2dTextMesh;

/// Pays a member the coins of all the days since their last claim. Closed without claiming, they stay due.
class SubscriptionRewardPopup final : public GUIPopup {
public:
    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void ClaimReward();

    Ref<vx2dUIItem> claimButton;  ///< Optional.
    Ref<vx2dTextMesh> coinsLabel;

    int rewardDay = 0;  ///< The days on offer; none once they have been paid.

    COMPONENT(SubscriptionRewardPopup, GUIPopup, claimButton, coinsLabel)
};
