#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"
#include "meta/gifts/DailyGiftInfo.h"

class GUILayoutCell;
class GUILayouter;
class vx2dBaseSprite;
class vx2dTextMesh;

/// Where a day lies from today.
enum class DailyGiftCellDayType { None, Previous, Current, Next };

/// One day on the gift screen's calendar. Its template has the colours of a past day.
class GUIDailyGiftCell final : public Component {
public:
    /// Writes the amount into each label, or hides them for a gift without one.
    static void ShowAmount(std::span<const Ref<vx2dTextMesh>> labels, int value);

    const DailyGiftInfo& CellInfo() const { return currentInfo; }
    DailyGiftCellType GiftCellType() const { return currentInfo.cellType; }

    /// Moves into its place on the calendar. Days count from 0.
    void Initialize(GUILayoutCell& parentCell, int day, DailyGiftCellDayType dayType);
    void Reinitialize(int day, DailyGiftCellDayType dayType);
    void MakeClaimed();

private:
    void Awake() override;
    void ShowIcon(bool isClaimed) const;

    Ref<GUILayouter> mainLayouter;
    Ref<vx2dBaseSprite> mainIconSprite;
    Ref<vx2dBaseSprite> mainIconSpriteDisabled;  ///< Takes the icon's place at the claim.
    Ref<vx2dBaseSprite> mainBackSprite;
    Ref<vx2dTextMesh> descriptionLabel;
    Ref<SceneObject> rewardCellRootSceneObject;
    std::vector<Ref<vx2dTextMesh>> rewardLabels;
    Ref<vx2dBaseSprite> labelSprite;
    Color activeRewardLabelBackColor;
    Color futureRewardLabelBackColor;
    Color activeRewardLabelColor;
    Color futureRewardLabelColor;

    DailyGiftInfo currentInfo;

    COMPONENT(GUIDailyGiftCell, Component, mainLayouter, mainIconSprite, mainIconSpriteDisabled, mainBackSprite,
              descriptionLabel, rewardCellRootSceneObject, rewardLabels, labelSprite, activeRewardLabelBackColor,
              futureRewardLabelBackColor, activeRewardLabelColor, futureRewardLabelColor)
};
