/*
 * Hides the popup when focus returns while a reward is due, then raises OnRewardReceived.
 */
#include "services/social/SocialPopup.h"

#include "gui/toolkit/vx2dUIItem.h"

REGISTER(SocialPopup)

void SocialPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(fetcherButton->OnClick, &SocialPopup::FetcherButton_OnClick);
}

void SocialPopup::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !isRewardNeeded) return;
    Hide(Bind(this, [this] {
        // Focus may return again before the popup has hidden. Clearing the flag as it is read
        // reports the reward once.
        if (std::exchange(isRewardNeeded, false)) OnRewardReceived();
    }));
}
