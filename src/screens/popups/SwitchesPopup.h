/*
 * Declares the common base of popups that carry the three switches: showing it or clicking a
 * switch leads to RenewLabels, which redraws all of them.
 */
#pragma once

#include "gui/core/GUIPopup.h"

class vx2dBaseSprite;
class vx2dTextMesh;

/// A popup with the switches for music, sounds and vibration. It keeps no state: each switch shows what its owner says.
class SwitchesPopup : public GUIPopup {
public:
    using GUIPopup::Show;
    // Overriding one Show would hide the base's other overloads, which the using line above brings
    // back.
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

protected:
    // An override must call this one, or the switches stay unconnected.
    void OnEnable() override;

private:
    void RenewLabels();
    void RenewSwitch(vx2dTextMesh& label, vx2dBaseSprite& sprite, const std::string& captionKey, bool isOn) const;
    void MusicButton_OnClick();
    void SoundsButton_OnClick();
    void VibrationButton_OnClick();

    Ref<vx2dUIItem> musicButton;
    Ref<vx2dBaseSprite> musicButtonSprite;
    Ref<vx2dTextMesh> musicLabel;
    Ref<vx2dUIItem> soundsButton;
    Ref<vx2dBaseSprite> soundsButtonSprite;
    Ref<vx2dTextMesh> soundsLabel;
    Ref<vx2dUIItem> vibrationButton;
    Ref<vx2dBaseSprite> vibrationButtonSprite;
    Ref<vx2dTextMesh> vibrationLabel;
    // The two pictures are shared by the three switches.
    std::string onSpriteName;
    std::string offSpriteName;

    COMPONENT(SwitchesPopup, GUIPopup, musicButton, musicButtonSprite, musicLabel, soundsButton, soundsButtonSprite,
              soundsLabel, vibrationButton, vibrationButtonSprite, vibrationLabel, onSpriteName, offSpriteName)
};
