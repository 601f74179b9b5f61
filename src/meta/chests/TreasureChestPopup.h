#pragma once

#include "meta/chests/VideoOfferPopup.h"

class SkeletonAnimation;

/// A chest for a video. During the tutorial it is free, and cannot be declined.
class TreasureChestPopup final : public VideoOfferPopup {
public:
    /// Whether the chest was taken.
    static inline Event<bool> OnTreasureAccept;

    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void CloseButton_OnClick() override;
    void VideoWatched() override;
    void VideoCancelled() override;
    void OpenChest_OnClick();
    void TakeChest();

    Ref<vx2dUIItem> openChest;
    Ref<Transform> effectTransform;
    Ref<SkeletonAnimation> chestAnimation;

    COMPONENT(TreasureChestPopup, VideoOfferPopup, openChest, effectTransform, chestAnimation)
};
