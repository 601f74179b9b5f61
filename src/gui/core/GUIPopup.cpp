/*
 * Adds a popup's events, touch blocker and input lock to the show and hide of GUIControl. Hide
 * takes the lock in the popup's own name, and it lasts until FinishHiding releases it or the popup
 * dies.
 */
#include "gui/core/GUIPopup.h"

#include "audio/AudioManager.h"
#include "engine/physics/BoxCollider.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIItem.h"

REGISTER(GUIPopup)

void GUIPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    if (touchBlocker) touchBlocker->SetEnabled(true);
    hasReportedHide = false;
    OnPopupShow(*this);
    GUIControl::Show(TakingPressesOnceShown(std::move(onFinished)), immediately, delay, callInvokes);
}

void GUIPopup::Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    OnPopupHiding(*this);
    GUIManager::InputDisable(this);
    if (touchBlocker) touchBlocker->SetEnabled(false);
    const auto finish = [this, onFinished] {
        // The caller's completion comes first, while the lock is still held and before
        // FinishHiding deactivates the object.
        Guarded([&] { onFinished(*this); });
        FinishHiding();
    };
    GUIControl::Hide(GivingWayOnceHidden(finish), immediately, delay, callInvokes);
}

void GUIPopup::OnEnable() {
    if (closeButton) Listen(closeButton->OnClick, &GUIPopup::CloseButton_OnClick);
}

void GUIPopup::CloseButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    Hide();
}

void GUIPopup::FinishHiding() {
    GUIManager::InputEnable(this);
    GetObject().SetActive(false);
    // Several hides may finish after one show; the flag, reset by Show, lets only the first raise
    // OnPopupHide.
    if (!std::exchange(hasReportedHide, true)) OnPopupHide(*this);
}
