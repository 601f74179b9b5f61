#include "screens/popups/PausePopup.h"

#include "audio/AudioManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "levels/LevelsManager.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(PausePopup)

void PausePopup::OnEnable() {
    SwitchesPopup::OnEnable();
    Listen(homeButton->OnClick, &PausePopup::HomeButton_OnClick);
}

void PausePopup::CloseButton_OnClick() {
    OnPlayButtonClick();
    SwitchesPopup::CloseButton_OnClick();
}

void PausePopup::HomeButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    OnHomeButtonClick();
    StatisticsManager::SendAnalytics("match_restart", {{"level_nm", LevelsManager::CurrentStageLevelID().Get()}});
    Hide();
}
