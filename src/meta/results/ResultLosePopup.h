#pragma once

#include "meta/chests/VideoOfferPopup.h"

/// A consolation after a lost match: a bonus for a video, or an interstitial for leaving without it.
class ResultLosePopup final : public VideoOfferPopup {
public:
    /// Whether the bonus was earned. Paying it is up to the listener.
    static inline Event<bool> OnNeedReward;

    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;
    using GUIPopup::Hide;
    void Hide() override;

private:
    void OnEnable() override;
    void CloseButton_OnClick() override;
    void VideoWatched() override;
    void VideoCancelled() override;
    void ResultButton_OnClick();

    Ref<vx2dUIItem> resultButton;
    Ref<Transform> effectParentTransform;

    COMPONENT(ResultLosePopup, VideoOfferPopup, resultButton, effectParentTransform)
};
