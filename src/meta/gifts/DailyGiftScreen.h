#pragma once

#include "engine/core/Color.h"
#include "gui/core/GUIScreen.h"

class GUIDailyGiftCell;
class GUILayoutCell;
class vx2dBaseSprite;
class vx2dTextMesh;
class vx2dUIItem;

/// The gift calendar, with today's gift large above it. One claim ends the visit: coins are paid and the screen closes,
/// and a chest leads on to the roulette.
class DailyGiftScreen final : public GUIScreen {
public:
    /// With the gift's number, before anything is paid.
    static inline Event<int> OnGiftClaimed;
    /// The roulette that a chest gift leads to has been made.
    static inline Event<> OnRouletteOpen;
    /// Set while this screen makes way for that roulette.
    static inline bool isRouletteReward = false;

    using GUIScreen::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

    /// Shows tomorrow's gift on the large panel.
    void SetNextrewardInfo();
    /// Shows today's gift on it as claimed.
    void DisableCurrentRewatdInfo();

private:
    void OnEnable() override;
    void Start() override;

    void InitializeCells();
    void ReinitializeCells();
    void ShowPanelAmount(int value) const;
    void DisableClaimButton() const;
    void ClaimButton_OnClick();
    void OpenRoulette();
    void Close();

    std::vector<Ref<GUILayoutCell>> parentCells;  ///< The calendar's places, in order of days.
    Ref<GUIDailyGiftCell> dailyGiftCellTemplate;
    Ref<vx2dBaseSprite> mainRewardSprite;
    Ref<vx2dBaseSprite> mainRewardSpriteDisabled;
    Ref<vx2dBaseSprite> mainRewardLabelSprite;
    Ref<vx2dBaseSprite> mainRewardLabelBackSprite;
    Ref<vx2dTextMesh> mainRewardTopLabel;
    std::vector<Ref<vx2dTextMesh>> mainRewardLabels;
    Ref<vx2dUIItem> claimButton;
    Ref<SceneObject> claimButtonDisabled;
    float timeToClose = 1;
    Color disableRewardLabelBackColor;
    Color disableLabelBackColor;

    std::vector<Ref<GUIDailyGiftCell>> dailyGiftCells;
    Ref<GUIDailyGiftCell> currentDailyGiftCell;
    Ref<GUIDailyGiftCell> nextDailyGiftCell;

    COMPONENT(DailyGiftScreen, GUIScreen, parentCells, dailyGiftCellTemplate, mainRewardSprite,
              mainRewardSpriteDisabled, mainRewardLabelSprite, mainRewardLabelBackSprite, mainRewardTopLabel,
              mainRewardLabels, claimButton, claimButtonDisabled, timeToClose, disableRewardLabelBackColor,
              disableLabelBackColor)
};
