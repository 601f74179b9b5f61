/*
 * Extends the common popup with an effect on showing and a button that opens a page.
 */
#pragma once

#include "gui/core/GUIPopup.h"

/// Asks the player to follow the game's page.
class SubscribePopup final : public GUIPopup {
public:
    using GUIPopup::Show;
    // The using declaration keeps other overloads of Show visible, which this override would
    // otherwise hide.
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void SendButton_OnClick();

    Ref<vx2dUIItem> sendButton;
    Ref<Transform> effectParentTransform;

    COMPONENT(SubscribePopup, GUIPopup, sendButton, effectParentTransform)
};
