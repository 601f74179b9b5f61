#pragma once

#include "gui/core/GUIPopup.h"

/// Asks the player to rate the game, and leads to its page in the store.
class RateUsPopup final : public GUIPopup {
    void OnEnable() override;
    void FollowButton_OnClick();

    Ref<vx2dUIItem> followButton;

    COMPONENT(RateUsPopup, GUIPopup, followButton)
};
