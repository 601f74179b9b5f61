#pragma once

#include "gui/core/GUIControl.h"
#include "gui/core/PopupType.h"

class BoxCollider;
class vx2dUIItem;

/// A window over the game. The GUIPopupManager makes a fresh copy for every showing, and destroys it once it has
/// hidden. It keeps input locked while it leaves; the adverts keep the banner away while it is up.
class GUIPopup : public GUIControl {
public:
    /// Before the show animation.
    static inline Event<GUIPopup&> OnPopupShow;
    /// As the hide animation begins, each time Hide is called.
    static inline Event<GUIPopup&> OnPopupHiding;
    /// After the hide animation; once, however often Hide was called.
    static inline Event<GUIPopup&> OnPopupHide;

    PopupType TypePopup() const { return typePopup; }
    bool IsFocused() const { return isFocused; }
    void SetFocused(bool value) { isFocused = value; }

    using GUIControl::Hide;
    using GUIControl::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;
    void Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

protected:
    /// Overrides must call this one: it wires the close button.
    void OnEnable() override;
    virtual void CloseButton_OnClick();

    PopupType typePopup = PopupType::None;
    Ref<BoxCollider> touchBlocker;  ///< Catches the touches that miss the popup.
    Ref<vx2dUIItem> closeButton;

private:
    void FinishHiding();

    bool isFocused = false;
    bool hasReportedHide = false;

    COMPONENT(GUIPopup, GUIControl, typePopup, touchBlocker, closeButton)
};
