#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"

class DailyQuest;
class GUILayoutCell;
class vx2dProgressBar;
class vx2dTextMesh;
class vx2dUIItem;

/// One row of the quest popup: the task, and beside it a progress bar, a button with the reward, or a tick.
class GUIDailyQuestCell final : public Component {
public:
    /// What the list's layout fits to a row.
    SceneObject& RootObject() const { return *rootObject; }
    void Initialize(DailyQuest& quest);

private:
    void OnEnable() override;
    void ShowOnly(const Ref<SceneObject>& shown) const;
    void ShowClaimed() const;
    void ClaimButton_OnClick();

    Ref<SceneObject> rootObject;
    Ref<vx2dTextMesh> descriptionLabel;
    Ref<SceneObject> claimObject;  ///< Shown once the reward has been claimed.
    Ref<vx2dUIItem> claimButton;
    Ref<SceneObject> completeObject;
    Ref<SceneObject> progressObject;
    Ref<vx2dTextMesh> progressLabel;
    Ref<vx2dProgressBar> progressBar;
    Ref<vx2dTextMesh> coinLabel;
    Ref<GUILayoutCell> coinCell;
    Color claimedColor;

    Ref<DailyQuest> cachedQuest;

    COMPONENT(GUIDailyQuestCell, Component, rootObject, descriptionLabel, claimObject, claimButton, completeObject,
              progressObject, progressLabel, progressBar, coinLabel, coinCell, claimedColor)
};
