/*
 * Runs the curtain by showing a control to close it and hiding that control to open it. The
 * isClosing flag covers the whole span from the start of closing to the end of opening, and the
 * input lock changes together with it in SetClosing.
 */
#include "gui/core/GUISwitchScreen.h"

#include "audio/AudioManager.h"
#include "gui/core/GUIManager.h"
#include "gui/tween/TweenScale.h"

REGISTER(GUISwitchScreen)

void GUISwitchScreen::CloseAnimation(Callback<> callback) {
    if (isClosing) {
        callback();
        return;
    }
    // The sounds are named for what happens to the screen behind the curtain.
    AudioManager::PlayAudioWithKey(AudioKeys::UI::CURTAIN_DISAPPEAR);
    // Set before the animation starts, so input is locked while the curtain is still moving.
    SetClosing(true);
    swicthAnimation->Show(std::move(callback));
}

void GUISwitchScreen::OpenAnimation(Callback<> callback) {
    if (!isClosing) {
        callback();
        return;
    }
    AudioManager::PlayAudioWithKey(AudioKeys::UI::CURTAIN_APPEAR);
    swicthAnimation->Hide(Bind(this, [this, callback] {
        // Cleared before the callback, which thus finds the curtain open and its lock released.
        SetClosing(false);
        callback();
    }));
}

// Unlike the animated version, this plays no sound and does not look at the current state first.
void GUISwitchScreen::CloseAnimationImmediately(const Callback<>& callback) {
    SetClosing(true);
    swicthAnimation->ShowImmediately();
    callback();
}

void GUISwitchScreen::OpenAnimationImmediately(const Callback<>& callback) {
    swicthAnimation->HideImmediately();
    SetClosing(false);
    callback();
}

void GUISwitchScreen::Close(Callback<> callback, bool immediately) {
    immediately ? CloseAnimationImmediately(callback) : CloseAnimation(std::move(callback));
}

void GUISwitchScreen::Open(Callback<> callback, bool immediately) {
    immediately ? OpenAnimationImmediately(callback) : OpenAnimation(std::move(callback));
}

void GUISwitchScreen::SetClosing(bool value) {
    isClosing = value;
    value ? GUIManager::InputDisable(this) : GUIManager::InputEnable(this);
}

void GUISwitchScreen::Awake() {
    // The control's object has to be active for later showings; hiding it at once makes the
    // picture agree with isClosing, which starts false.
    swicthAnimation->GetObject().SetActive(true);
    swicthAnimation->HideImmediately();
}

void GUISwitchScreen::Start() {
    pawScaleTweener->ResetTween();
}
