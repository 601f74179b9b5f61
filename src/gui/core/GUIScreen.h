#pragma once

#include "gui/core/GUIControl.h"
#include "gui/core/GUIScreenType.h"

/// A full screen. The GUIScreenManager makes it, and tells it through the four hooks what the curtain is doing.
class GUIScreen : public GUIControl {
public:
    // Both are raised when the animation begins.
    static inline Event<GUIScreen&> OnScreenShow;
    static inline Event<GUIScreen&> OnScreenHide;

    GUIScreenType ScreenType() const { return screenType; }
    bool IsOpen() const { return isOpen; }

    using GUIControl::Hide;
    using GUIControl::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;
    void Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

    virtual void OpenAnimationStart() {}
    virtual void OpenAnimationEnd() { isOpen = true; }
    virtual void CloseAnimationStart() {}
    virtual void CloseAnimationEnd() { isOpen = false; }

private:
    GUIScreenType screenType = GUIScreenType::None;
    bool isOpen = false;

    COMPONENT(GUIScreen, GUIControl, screenType)
};
