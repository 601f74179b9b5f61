/*
 * Flips the music, sounds and vibration settings and redraws their switches. A click handler asks
 * the owner of the setting for its present value, requests the opposite, and calls RenewLabels,
 * which reads all three settings back and hands each to RenewSwitch. Because the labels are drawn
 * from the owners and not from the click, they show what was really set.
 */
#include "screens/popups/SwitchesPopup.h"

#include "audio/AudioManager.h"
#include "frame/app/GameManager.h"
#include "gui/core/LocalisationManager.h"
#include "gui/core/LocalizationKeys.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "platform/vibration/QvVibrationManager.h"

REGISTER(SwitchesPopup)

void SwitchesPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    // The settings may have changed while the popup was hidden, so each showing reads them again.
    RenewLabels();
}

void SwitchesPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(musicButton->OnClick, &SwitchesPopup::MusicButton_OnClick);
    Listen(soundsButton->OnClick, &SwitchesPopup::SoundsButton_OnClick);
    Listen(vibrationButton->OnClick, &SwitchesPopup::VibrationButton_OnClick);
}

void SwitchesPopup::RenewLabels() {
    const AudioManager& audio = *AudioManager::Instance();
    RenewSwitch(*musicLabel, *musicButtonSprite, LocalizationKeys::BUTTON_MUSIC, audio.IsMusicEnabled());
    RenewSwitch(*soundsLabel, *soundsButtonSprite, LocalizationKeys::BUTTON_SOUNDS, audio.IsSoundsEnabled());
    RenewSwitch(*vibrationLabel, *vibrationButtonSprite, LocalizationKeys::BUTTON_VIBRATION,
                QvVibrationManager::IsVibrationEnabled());
}

void SwitchesPopup::RenewSwitch(vx2dTextMesh& label, vx2dBaseSprite& sprite, const std::string& captionKey,
                                bool isOn) const {
    // Caption and state are translated apart and joined by a space: the texts Music and On give
    // Music On.
    const char* stateKey = isOn ? LocalizationKeys::BUTTON_POSTFIX_ON : LocalizationKeys::BUTTON_POSTFIX_OFF;
    label.SetText(fmt::format("{} {}", LocalisationManager::LocalizedStringOrSource(captionKey),
                              LocalisationManager::LocalizedStringOrSource(stateKey)));
    sprite.SetSprite(isOn ? onSpriteName : offSpriteName);
}

void SwitchesPopup::MusicButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    AudioManager& audio = *AudioManager::Instance();
    audio.IsMusicEnabled() ? audio.DisableMusic() : audio.EnableMusic();
    RenewLabels();
}

void SwitchesPopup::SoundsButton_OnClick() {
    // The click sound is requested before the flip, so it meets the old setting.
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    AudioManager& audio = *AudioManager::Instance();
    audio.IsSoundsEnabled() ? audio.DisableSounds() : audio.EnableSounds();
    RenewLabels();
}

void SwitchesPopup::VibrationButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    QvVibrationManager::SetVibrationEnabled(!QvVibrationManager::IsVibrationEnabled());
    // This comes after the flip and so meets the new setting, unlike the click sound above it.
    GameManager::PlayVibration(VibrationType::ImpactMedium);
    RenewLabels();
}
