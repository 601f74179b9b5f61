#pragma once

#include "meta/chests/VideoOfferPopup.h"

/// One more chest for a video, offered once after each free chest.
class SecondChestPopup final : public VideoOfferPopup {
public:
    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void CloseButton_OnClick() override;
    void VideoWatched() override;
    void VideoCancelled() override;
    void WatchButton_OnClick();

    Ref<vx2dUIItem> watchButton;
    Ref<Transform> effectParentTransform;

    COMPONENT(SecondChestPopup, VideoOfferPopup, watchButton, effectParentTransform)
};
