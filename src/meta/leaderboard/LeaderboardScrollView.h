#pragma once

#include "engine/core/Curve.h"
#include "frame/app/Timer.h"
#include "gui/toolkit/vx2dUIScrollView.h"

class BoxCollider;
class GUILeaderboardGameCenterBaseCell;
class GUILeagueThresholdCell;
class GUIUserGameCenterCell;
class SkeletonAnimation;

/// A list of players and league thresholds, in which one row can be seen to climb or fall: it lifts out, the list
/// scrolls under it while its rank counts along, and it settles into a gap. The rows are its template's.
class LeaderboardScrollView final : public vx2dUIScrollView {
public:
    using Row = GUILeaderboardGameCenterBaseCell;

    /// The moving row has come to a threshold. With it goes the next: itself for the last, null for one not listed.
    static inline Event<GUILeagueThresholdCell&, GUILeagueThresholdCell*> OnLeagueReach;
    /// At the end of every animated scroll.
    static inline Event<> OnScrollFinish;
    Event<int> OnContentIndexChange;
    /// The moving row's rank has changed.
    Event<> OnRecordPositionChange;

    /// Brings the row to the centre. `velocity` is in units a second; an empty curve is a straight one.
    void ScrollTo(const Row& row, float offset, float velocity, bool immediately, const Curve& easing,
                  Callback<> callback);
    void SetCellIndex(int index, float velocity, bool immediately, Callback<> callback);
    /// Moves a row to another place of CellsList. Both indexes must be in it.
    void Replace(int indexFrom, int indexTo, float velocity, Callback<> callback);

    /// Spaces the content's children afresh, and scrolls back to the first.
    void ResetContainer();
    /// Takes the finger from another button.
    void ChangeCollider(vx2dUIItem& button);
    void EnableRenederers(bool isEnabled);

    const std::vector<Ref<Row>>& CellsList() const { return cellsList; }
    const Timer& ScrollTimer() const { return scrollTimer; }
    /// -1 once the content has moved.
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value);
    float CellsInterval() const { return cellsInterval; }
    void SetCellsInterval(float value) { cellsInterval = std::max(value, 0.0f); }
    float CellOffset() const { return cellOffset; }
    void SetCellOffset(float value) { cellOffset = std::max(value, 0.0f); }
    /// The gaps between the rows, which make up the content's length.
    int CountCells() const { return countCells; }
    void SetCountCells(int value);
    const Ref<Transform>& SnapTransform() const { return snapTransform; }
    void SetSnapTransform(Transform& value) { snapTransform = &value; }
    float TouchYCenter() const;
    float TouchHeight() const;

private:
    struct CellShiftDesc {
        Vector3 startPosition;
        Vector3 finishPosition;
        Ref<Transform> cellTransform;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    float SwipeThreshold() const override { return swipeThresholdDistance; }
    void FireOnContentPositionChangedEvent() override;

    void StepScroll(float t);
    void FinishScroll();
    void CarryRow(float progress, float contentPosition);
    void ChangeRank(int rank);
    void PutRowDown(Callback<> callback);
    /// Prepares the rows before `split` to move up by `shift`, and the others down; not the moving one.
    void PlanShift(int split, float shift);
    void StepShift(float shiftShare, float liftShare);
    void CustomGUI_OnDebugGUI();

    Ref<Transform> snapTransform;
    Ref<Transform> centerTransform;
    float swipeThresholdDistance = 0;
    float cellsInterval = 0;
    float cellOffset = 0;  ///< Added to the gap after the first row.
    float activeCellScale = 1;
    float inactiveCellScale = 1;
    Curve curve;  ///< Of the first animated scroll only.
    Curve getAnimationCurve;
    float getDuration = 0.5f;
    float getScale = 0.1f;  ///< How much a lifted row grows.
    Curve putAnimationCurve;
    float putDuration = 0.5f;
    Ref<SkeletonAnimation> loadingAnimation;
    Ref<BoxCollider> touchCollider;
    std::vector<Ref<Row>> cellsList;                              ///< From the top.
    std::vector<Ref<GUILeagueThresholdCell>> thresholdCellsList;  ///< In the order of the ladder.
    Ref<GUIUserGameCenterCell> userCell;                          ///< Optional.

    int selectedIndex = -1;
    int countCells = 0;

    Timer scrollTimer{1};
    Curve scrollCurve;
    float startScrollPosition = 0;
    float finishScrollPosition = 0;
    Callback<> onFinishCallback;

    Ref<Row> fromCell;  ///< Empty while no row is moving.
    int indexFromScroll = 0;
    int indexToScroll = 0;
    Timer moveOutOffsetTimer;
    Timer moveInOffsetTimer;
    std::vector<CellShiftDesc> shiftCells;

    // For the developers' overlay: where the player stands, and how many neighbours were asked for and received.
    int guiPlayerPosition = 0;
    int guiBeforePlayerPositions = 0;
    int guiAfterPlayerPositions = 0;
    int guiReturnedBeforePlayerPositions = 0;
    int guiReturnedAfterPlayerPositions = 0;

    COMPONENT(LeaderboardScrollView, vx2dUIScrollView, snapTransform, centerTransform, swipeThresholdDistance,
              cellsInterval, cellOffset, activeCellScale, inactiveCellScale, curve, getAnimationCurve, getDuration,
              getScale, putAnimationCurve, putDuration, loadingAnimation, touchCollider, cellsList, thresholdCellsList,
              userCell)
};
