#pragma once

#include "frame/app/Timer.h"
#include "gui/core/GUIPopup.h"

class vx2dProgressBar;
class vx2dTextMesh;
enum class ShowVideoStatus;

/// A few seconds in which to save a dead penguin: with a video, or for a member with coins.
class RevivePopup final : public GUIPopup {
public:
    /// Once for each offer: whether the penguin lives.
    static inline Event<bool> OnReviveResult;

    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void Update() override;
    void CloseButton_OnClick() override;
    void ReviveButton_OnClick();
    void GUIPopup_OnPopupShow(GUIPopup& popup);
    void GUIPopup_OnPopupHide(GUIPopup& popup);
    void ReviveForCoins();
    void FinishVideo(ShowVideoStatus status);
    void SetFill(float amount);
    /// A revive paid in coins has been counted already, with them.
    void Decide(bool isRevived, bool isCounted = false);

    Ref<vx2dUIItem> reviveButton;
    float skipTime = 3;
    Ref<vx2dProgressBar> progressBar;
    Ref<vx2dProgressBar> progressBar2;  ///< A glow over the first.
    Ref<SceneObject> adverstingCell;
    Ref<SceneObject> coinsCell;
    Ref<vx2dTextMesh> priceForOneHeartLabel;

    Timer popupTimer;
    std::vector<Ref<GUIPopup>> openOverlays;  ///< The countdown waits for them.
    bool isDecided = false;

    COMPONENT(RevivePopup, GUIPopup, reviveButton, skipTime, progressBar, progressBar2, adverstingCell, coinsCell,
              priceForOneHeartLabel)
};
