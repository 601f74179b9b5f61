/*
 * Adds an effect to the popup when it is shown and sends a press of its button to
 * SubscribeManager.
 */
#include "services/social/SubscribePopup.h"

#include "audio/AudioManager.h"
#include "engine/host/Application.h"
#include "flight/effects/ParticleSystemManager.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "services/social/SubscribeManager.h"

REGISTER(SubscribePopup)

void SubscribePopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    ParticleSystemManager::Instance()->CreateSystem("FX_Popup_SecondChest_shine_idle", effectParentTransform.Get());
}

void SubscribePopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(sendButton->OnClick, &SubscribePopup::SendButton_OnClick);
}

void SubscribePopup::SendButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    // Checked before Subscribe, which marks a link as used once it has opened. Offline the popup
    // stays up under the notice, and the player can press again with no link spent.
    if (!Application::IsOnline()) {
        GUIManager::ShowPopup(PopupType::NoInternet, true);
        return;
    }
    SubscribeManager::Instance()->Subscribe(nullptr);
    Hide();
}
