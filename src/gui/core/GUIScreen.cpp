/*
 * Adds screen-wide events to the base control's animations, and wraps each completion before
 * handing it on.
 */
#include "gui/core/GUIScreen.h"

REGISTER(GUIScreen)

void GUIScreen::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    GUIControl::Show(TakingPressesOnceShown(std::move(onFinished)), immediately, delay, callInvokes);
    OnScreenShow(*this);
}

void GUIScreen::Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // Raised before the base call, since the completion that GUIScreenManager passes may destroy
    // this screen.
    OnScreenHide(*this);
    GUIControl::Hide(GivingWayOnceHidden(std::move(onFinished)), immediately, delay, callInvokes);
}
