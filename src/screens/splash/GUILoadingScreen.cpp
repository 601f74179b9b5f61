/*
 * Drives a fade, a touch blocker and an optional spinner from Show and Hide, whose fades may
 * overlap. latestRequest numbers the calls, and a finished fade changes the overlay only if its
 * number is still the newest.
 */
#include "screens/splash/GUILoadingScreen.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "gui/core/GUIControl.h"

REGISTER(GUILoadingScreen)

void GUILoadingScreen::Show(Callback<> callback) {
    touchBlocker->SetEnabled(true);
    fadeControl->Show(Bind(this, [this, callback, request = ++latestRequest] {
        // If Show takes 1 and Hide takes 2 before the fade ends, 1 is out of date and the spinner
        // stays off.
        if (request == latestRequest) SetSpinning(true);
        callback();
    }));
}

void GUILoadingScreen::Hide(Callback<> callback) {
    SetSpinning(false);
    fadeControl->Hide(Bind(this, [this, callback, request = ++latestRequest] {
        if (request == latestRequest) touchBlocker->SetEnabled(false);
        callback();
    }));
}

void GUILoadingScreen::Awake() {
    fadeControl->HideImmediately();
    touchBlocker->SetEnabled(false);
    SetSpinning(false);
}

void GUILoadingScreen::Update() {
    if (loadingAnimation && loadingAnimation->GetObject().IsActiveInHierarchy())
        loadingAnimation->Advance(Time::UnscaledDelta());
}

void GUILoadingScreen::SetSpinning(bool isSpinning) {
    if (!loadingAnimation) return;
    if (isSpinning) loadingAnimation->ShowRestPose();
    loadingAnimation->GetObject().SetActive(isSpinning);
}
