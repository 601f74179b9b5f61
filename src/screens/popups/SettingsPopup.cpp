/*
 * Sends the restore and terms buttons to slow services and shows their answers as popups or an
 * opened link. Each request locks input for this popup, waits for its callback, and unlocks as the
 * callback's first step. The music, sounds and vibration switches come from the base class, whose
 * OnEnable connects them.
 */
#include "screens/popups/SettingsPopup.h"

#include "audio/AudioManager.h"
#include "engine/host/Application.h"
#include "engine/host/LinkOpener.h"
#include "engine/host/Screen.h"
#include "engine/render/DebugGui.h"
#include "frame/app/CustomGUI.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/shops/ShopReal.h"

REGISTER(SettingsPopup)

void SettingsPopup::OnEnable() {
    SwitchesPopup::OnEnable();
    Listen(restoreButton->OnClick, &SettingsPopup::RestoreButton_OnClick);
    // restoreButton is used without a check and so must be assigned; only this button may be
    // missing.
    if (termsAndPrivacyButton) Listen(termsAndPrivacyButton->OnClick, &SettingsPopup::TermsAndPrivacyButton_OnClick);
    Listen(CustomGUI::OnDebugGUI(), &SettingsPopup::CustomGUI_OnDebugGUI);
}

void SettingsPopup::RestoreButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    StatisticsManager::SendAnalytics(AnalyticsKeys::EngineAnalitics::SETTINGS_RESTORE_TRY);
    GUIManager::InputDisable(this);
    ShopReal::RestorePurchases(Bind(this, [this](bool isRestored) {
        // Unlocking comes before either popup is shown, and on failure as well as success, since
        // the lock would otherwise outlive the request.
        GUIManager::InputEnable(this);
        if (isRestored) StatisticsManager::SendAnalytics(AnalyticsKeys::EngineAnalitics::SETTINGS_RESTORE_DONE);
        GUIManager::ShowPopup(isRestored ? PopupType::Restore : PopupType::Ooops, true);
    }));
}

void SettingsPopup::TermsAndPrivacyButton_OnClick() {
    StatisticsManager::SendAnalytics(AnalyticsKeys::GdprAnalitics::SETTINGS_POPUP_TERMS_OF_USE);
    // Asked before the lock is taken, so this early return has nothing to undo.
    if (!Application::IsOnline()) {
        GUIManager::ShowPopup(PopupType::NoInternet, true);
        return;
    }

    GUIManager::InputDisable(this);
    QvPrivacyManager::Instance()->GetTermsAndPolicyURI(Bind(this, [this](bool isFound, const std::string& address) {
        GUIManager::InputEnable(this);
        if (isFound) {
            LinkOpener::Open(address);
        } else {
            GUIManager::ShowPopup(PopupType::Ooops, true);
        }
    }));
}

void SettingsPopup::CustomGUI_OnDebugGUI() {
    const Vector2 centre = Screen::Size() / 2.0f;
    if (DebugGui::Button({centre.x, centre.y, 100, 100}, "Reset Prefs")) CustomPlayerPrefs::DeleteAll();
}
