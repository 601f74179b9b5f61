#pragma once

#include "frame/app/Timer.h"
#include "gui/core/GUIPopup.h"
#include "meta/ScrollFeedback.h"

class GUIDailyQuestCell;
class GUILayoutCell;
class GUILayouter;
class SkeletonAnimation;
class SoundObject;
class vx2dProgressBar;
class vx2dTextMesh;

/// Lists the day's quests and counts down to the next set. Below them it shows how far the set has come, then its main
/// prize, then the offer of one more set.
class DailyQuestPopup final : public GUIPopup {
public:
    using GUIPopup::Hide;
    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;
    void Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void Update() override;

    float CellOffset() const;
    void Initialize();
    void UpdatePopup();
    void QuestTimer_OnFinished();
    void ClaimButton_OnClick();
    void RefreshButton_OnClick();

    Ref<GUILayouter> rootLayouter;
    Ref<vx2dUIScrollView> scrollView;
    Ref<GUIDailyQuestCell> dailyQuestCellTemplate;
    Ref<GUILayoutCell> contentCell;  ///< The rectangle of one row.
    float cellOffset = 0;            ///< The gap between rows.
    Ref<Transform> chestAnimationTransform;
    Ref<GUILayoutCell> contentRootCell;  ///< The list's window.
    Ref<SkeletonAnimation> chestAnimation;
    Ref<SceneObject> progressBarObject;
    Ref<SceneObject> claimButtonObject;
    Ref<SceneObject> refreshObject;
    Ref<SceneObject> completeObject;
    Ref<vx2dUIItem> refreshButton;
    Ref<SceneObject> videoBadge;  ///< On that button. Members get no video.
    Ref<vx2dUIItem> claimButton;
    Ref<vx2dProgressBar> generalProgressBar;
    Ref<vx2dTextMesh> generalProgressLabel;
    Ref<vx2dTextMesh> timerLabel;

    int counter = 0;  ///< Rows made.
    ScrollFeedback scrollFeedback;
    Timer questTimer;
    Ref<SoundObject> cachedAudio;

    COMPONENT(DailyQuestPopup, GUIPopup, rootLayouter, scrollView, dailyQuestCellTemplate, contentCell, cellOffset,
              chestAnimationTransform, contentRootCell, chestAnimation, progressBarObject, claimButtonObject,
              refreshObject, completeObject, refreshButton, videoBadge, claimButton, generalProgressBar,
              generalProgressLabel, timerLabel)
};
