/*
 * Turns the two ways out of the popup into static events, close for playing on and home for
 * leaving, and then lets the popup hide.
 */
#include "screens/popups/PausePopup.h"

#include "audio/AudioManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "levels/LevelsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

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
    // The level id is read after OnHomeButtonClick has been raised, so a handler that changes the
    // current level changes what is reported.
    StatisticsManager::SendAnalytics(
        AnalyticsKeys::EngineAnalitics::MATCH_RESTART,
        {{AnalyticsKeys::ParametersKeys::LEVEL_NM, LevelsManager::CurrentStageLevelID().Get()}});
    Hide();
}
