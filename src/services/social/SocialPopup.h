#pragma once

#include "gui/core/GUIPopup.h"

/// The frame for a "visit our page and get a reward" offer: when the player comes back to the game, it closes and
/// reports. No offer fills it in at present, so its button leads nowhere.
class SocialPopup final : public GUIPopup {
public:
    static inline Event<> OnRewardReceived;

    bool isRewardNeeded = false;

private:
    void OnEnable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void FetcherButton_OnClick() {}

    Ref<vx2dUIItem> fetcherButton;

    COMPONENT(SocialPopup, GUIPopup, fetcherButton)
};
