#pragma once

#include "gui/core/GUIPopup.h"

/// Offers to invite a friend. Only the debug overlay opens it.
class InvitePopup final : public GUIPopup {
public:
    using GUIPopup::Show;
    /// Does nothing, not even call back: the template is written in its shown state.
    void Show(Completion, bool, float, bool) override {}

private:
    void OnEnable() override;
    void SendButton_OnClick();

    Ref<vx2dUIItem> sendButton;

    COMPONENT(InvitePopup, GUIPopup, sendButton)
};
