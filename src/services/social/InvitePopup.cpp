/*
 * Passes a press of the send button to InviteManager and hides the popup when the answer comes,
 * whether the invitation was shared or dismissed.
 */
#include "services/social/InvitePopup.h"

#include "audio/AudioManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "services/social/InviteManager.h"

REGISTER(InvitePopup)

void InvitePopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(sendButton->OnClick, &InvitePopup::SendButton_OnClick);
}

void InvitePopup::SendButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    InviteManager::Instance()->Invite(Bind(this, [this] { Hide(); }));
}
