/*
 * Leads the player from the follow button to the store page, provided the device is online.
 */
#include "meta/rating/RateUsPopup.h"

#include "audio/AudioManager.h"
#include "engine/host/Application.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/rating/RateMeManager.h"

REGISTER(RateUsPopup)

void RateUsPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(followButton->OnClick, &RateUsPopup::FollowButton_OnClick);
}

void RateUsPopup::FollowButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    // Offline, the early return leaves the link unmarked and does not hide this popup.
    if (!Application::IsOnline()) {
        GUIManager::ShowPopup(PopupType::NoInternet, true);
        return;
    }
    RateMeManager::Instance().RateAppAction();
    Hide();
}
