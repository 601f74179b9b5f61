#pragma once

#include "screens/popups/SwitchesPopup.h"

/// The popup of a paused match. It only reports the player's choice; the match and the hearts act on it.
class PausePopup final : public SwitchesPopup {
public:
    // Both are raised before the popup begins to hide.
    static inline Event<> OnHomeButtonClick;
    static inline Event<> OnPlayButtonClick;

private:
    void OnEnable() override;
    void CloseButton_OnClick() override;
    void HomeButton_OnClick();

    Ref<vx2dUIItem> homeButton;

    COMPONENT(PausePopup, SwitchesPopup, homeButton)
};
