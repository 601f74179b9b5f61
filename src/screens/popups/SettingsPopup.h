#pragma once

#include "screens/popups/SwitchesPopup.h"

/// The menu's settings: the switches, restoring purchases and the terms of use. Input is locked while it waits for the
/// store or the privacy server.
class SettingsPopup final : public SwitchesPopup {
private:
    void OnEnable() override;
    void RestoreButton_OnClick();
    void TermsAndPrivacyButton_OnClick();
    void CustomGUI_OnDebugGUI();

    Ref<vx2dUIItem> restoreButton;
    Ref<vx2dUIItem> termsAndPrivacyButton;  ///< Optional.

    COMPONENT(SettingsPopup, SwitchesPopup, restoreButton, termsAndPrivacyButton)
};
