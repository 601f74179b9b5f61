/*
 * Scrolls the leaderboard and animates one row's move to another place. Replace starts the move:
 * moveOutOffsetTimer closes the gap the row leaves, scrollTimer then runs while CarryRow holds the
 * row at the centre and counts its rank, and PutRowDown opens the new gap with moveInOffsetTimer.
 * The finish of one stage starts the next, and Update drives the timers. fromCell marks a move in
 * progress, and cellsList keeps its old order until the last stage ends, so the indexes taken by
 * Replace hold throughout.
 */
#include "meta/leaderboard/LeaderboardScrollView.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugGui.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/CustomGUI.h"
#include "frame/util/StuffUtility.h"
#include "gui/toolkit/vx2dSystem.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/leaderboard/GUILeagueThresholdCell.h"
#include "meta/leaderboard/GUIUserGameCenterCell.h"

REGISTER(LeaderboardScrollView)

namespace {
constexpr float SlowestScroll = 0.1f;
}

void LeaderboardScrollView::ScrollTo(const Row& row, float offset, float velocity, bool immediately,
                                     const Curve& easing, Callback<> callback) {
    startScrollPosition = ContentOffsetValue();
    // With the centre at -200, the row at -300, a size of 100 and no offset, this is -200 + 300 -
    // 50 = 50. It stays unclamped; only the content is held to its length.
    finishScrollPosition = centerTransform->LocalPosition()[AxisZ()] - row.GetTransform().LocalPosition()[AxisZ()] -
                           row.SizeValue() / 2 + offset;
    // A jump uses no timer, raises no OnScrollFinish and leaves curve for the first animated
    // scroll.
    if (immediately) {
        SetContentOffsetValue(Clamp(finishScrollPosition, 0, contentLength));
        callback();
        return;
    }

    scrollCurve = easing.IsEmpty() ? Curve::Linear() : easing;
    onFinishCallback = std::move(callback);
    // 50 units at a velocity of 100 take half a second. The lower bound keeps a velocity of 0 from
    // dividing by zero.
    scrollTimer.SetMaxTime(std::abs(finishScrollPosition - startScrollPosition) / std::max(velocity, SlowestScroll));
    scrollTimer.Start();
}

void LeaderboardScrollView::SetCellIndex(int index, float velocity, bool immediately, Callback<> callback) {
    ScrollTo(*cellsList.at(index), 0, velocity, immediately, curve, std::move(callback));
}

void LeaderboardScrollView::Replace(int indexFrom, int indexTo, float velocity, Callback<> callback) {
    const Ref<Row> target = cellsList.at(indexTo);
    fromCell = cellsList.at(indexFrom);
    indexFromScroll = indexFrom;
    indexToScroll = indexTo;

    // The gap is closed from both sides, if it has two.
    const float size = fromCell->SizeValue();
    const bool isAtEnd = indexFrom == 0 || indexFrom == std::ssize(cellsList) - 1;
    // A negative shift draws the rows together: for a size of 100, two sides move 50 each, a
    // single side 100.
    PlanShift(indexFrom, isAtEnd ? -size : -size / 2);

    // Aims at the target's edge, where the gap will open: the upper one for a climbing row, the
    // lower for a falling one.
    const float offset = indexFrom > indexTo ? -size / 2 : size / 2;
    // The scroll waits for the shift to end, because the target moves with it and ScrollTo reads
    // the target's position.
    moveOutOffsetTimer.Start([this, target, offset, velocity, callback] {
        ScrollTo(*target, offset, velocity, false, curve, [this, callback] { PutRowDown(callback); });
    });
}

void LeaderboardScrollView::ResetContainer() {
    const float sign = (scrollDirection == ScrollDirection::Horizontal) != IsInverse() ? 1.0f : -1.0f;
    for (int i = 0; i < contentContainer->ChildCount(); ++i) {
        Transform& child = contentContainer->Child(i);
        Vector3 position = child.LocalPosition();
        // An interval of 100 and an offset of 20 put the first three children at distances 0, 120
        // and 220, counted downwards in a vertical view that is not inverted.
        position[Axis()] = sign * (static_cast<float>(i) * cellsInterval + (i > 0 ? cellOffset : 0));
        child.SetLocalPosition(position);
        child.SetLocalScale(Vector3(i == 0 ? activeCellScale : inactiveCellScale));
    }

    const Vector3 origin(0, 0, contentContainer->LocalPosition().z);
    contentContainer->SetLocalPosition(origin);
    snapTransform->SetLocalPosition(origin);
    // Three children have two gaps; an empty container gives -1, which becomes 0.
    SetCountCells(contentContainer->ChildCount() - 1);
    // Written directly, so OnContentIndexChange is not raised.
    selectedIndex = 0;
}

void LeaderboardScrollView::ChangeCollider(vx2dUIItem& button) {
    backgroundBtn = &button;
    if (!IsEnabled()) return;
    SetEnabled(false);
    SetEnabled(true);
}

void LeaderboardScrollView::EnableRenederers(bool isEnabled) {
    for (Renderer* renderer : GetObject().GetComponentsInChildren<Renderer>()) renderer->SetEnabled(isEnabled);
}

void LeaderboardScrollView::SetSelectedIndex(int value) {
    // The new index is stored before listeners hear of it, and setting the same one again is
    // silent.
    if (std::exchange(selectedIndex, value) != value) OnContentIndexChange(value);
}

void LeaderboardScrollView::SetCountCells(int value) {
    countCells = std::max(value, 0);
    contentLength = static_cast<float>(countCells) * cellsInterval;
}

float LeaderboardScrollView::TouchYCenter() const {
    return touchCollider->GetTransform().Position().y + touchCollider->Center().y;
}

float LeaderboardScrollView::TouchHeight() const {
    return touchCollider->Size().y;
}

void LeaderboardScrollView::Awake() {
    // Comes before ResetContainer, which places the rows by both values.
    if (vx2dSystem::IsRetina()) {
        cellOffset *= 2;
        cellsInterval *= 2;
    }
    ResetContainer();

    scrollTimer.OnUpdate = [this] { StepScroll(scrollTimer.CurrentT()); };
    scrollTimer.OnFinished.Add(this, &LeaderboardScrollView::FinishScroll);
    moveOutOffsetTimer.SetMaxTime(getDuration);
    moveOutOffsetTimer.OnUpdate = [this] {
        const float share = getAnimationCurve.Evaluate(moveOutOffsetTimer.CurrentT());
        StepShift(share, share);
    };
    moveInOffsetTimer.SetMaxTime(putDuration);
    moveInOffsetTimer.OnUpdate = [this] {
        const float t = moveInOffsetTimer.CurrentT();
        // The lift reads the curve backwards: at t = 0.25 the rows use its value at 0.25 and the
        // carried row's size its value at 0.75.
        StepShift(putAnimationCurve.Evaluate(t), putAnimationCurve.Evaluate(1 - t));
    };
    if (loadingAnimation) loadingAnimation->GetObject().SetActive(true);
}

void LeaderboardScrollView::OnEnable() {
    Listen(CustomGUI::OnDebugGUI(), &LeaderboardScrollView::CustomGUI_OnDebugGUI);
    vx2dUIScrollView::OnEnable();
}

void LeaderboardScrollView::Update() {
    for (Timer* timer : {&scrollTimer, &moveInOffsetTimer, &moveOutOffsetTimer}) timer->Update(Time::Delta());
}

void LeaderboardScrollView::OnDestroy() {
    for (const Ref<Row>& row : cellsList) {
        if (row) row->Shutdown();
    }
}

void LeaderboardScrollView::FireOnContentPositionChangedEvent() {
    SetSelectedIndex(-1);
    vx2dUIScrollView::FireOnContentPositionChangedEvent();
}

void LeaderboardScrollView::StepScroll(float t) {
    const float progress = scrollCurve.Evaluate(t);
    const float position = Lerp(startScrollPosition, finishScrollPosition, progress);
    SetContentOffsetValue(Clamp(position, 0, contentLength));
    // The row gets the unclamped position, so near the ends it can travel on after the content has
    // stopped.
    if (fromCell) CarryRow(progress, position);
}

void LeaderboardScrollView::FinishScroll() {
    StepScroll(1);  // A scroll of no length has made no progress, and a moving row must still get its rank.
    if (userCell) {
        ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_LEADER_BOARD_CELL_SHINE,
                                                          &userCell->GetTransform());
        AudioManager::PlayAudioWithKey(AudioKeys::UI::AMAZING);
    }
    OnScrollFinish();
    // The member is emptied before the call, so a callback that starts another scroll does not
    // lose the new one.
    std::exchange(onFinishCallback, nullptr)();
    curve = {};
}

void LeaderboardScrollView::CarryRow(float progress, float contentPosition) {
    // Halfway from 2 to 5, 1.5 becomes 1 and gives rank 3; halfway from 5 to 2, -1.5 becomes -2
    // and also gives 3. A climbing row therefore gains its first place as soon as progress leaves
    // 0.
    const float places = std::floor(progress * static_cast<float>(indexToScroll - indexFromScroll));
    if (const int rank = indexFromScroll + static_cast<int>(places); rank != fromCell->Rank()) ChangeRank(rank);

    const float halfSize = fromCell->SizeValue() / 2;
    // Moves against the content so that the row seems to stand still: centre -200, half size 50
    // and content at 50 give -300.
    const float y = Clamp(centerTransform->LocalPosition().y - halfSize - contentPosition, -contentLength, -halfSize);
    fromCell->GetTransform().SetLocalPosition({0, y, 0});
}

void LeaderboardScrollView::ChangeRank(int rank) {
    // A curve that leaves the range from 0 to 1 can lead here; the row then keeps its last rank.
    if (!StuffUtility::IsIndexExist(cellsList, rank)) {
        CustomDebug::LogError("The scroll's curve has carried a row to rank {}, outside the leaderboard", rank);
        return;
    }

    fromCell->SetRank(rank);
    if (auto* reached = dynamic_cast<GUILeagueThresholdCell*>(cellsList[rank].Get())) {
        auto next = std::ranges::find(thresholdCellsList, reached, &Ref<GUILeagueThresholdCell>::Get);
        const bool isListed = next != thresholdCellsList.end();
        if (isListed && next + 1 != thresholdCellsList.end()) ++next;
        OnLeagueReach(*reached, isListed ? next->Get() : nullptr);
    }
    OnRecordPositionChange();

    const int step = indexFromScroll < indexToScroll ? 1 : -1;
    // Rows passed on the way move one place towards the origin: from 2 to rank 4, rows 3 and 4 get
    // 2 and 3. Counting from the origin each time covers places skipped within one frame.
    for (int i = indexFromScroll + step; (rank - i) * step >= 0; i += step) {
        if (cellsList[i]) cellsList[i]->SetRank(i - step);
    }
}

void LeaderboardScrollView::PutRowDown(Callback<> callback) {
    // Completes the first shift. For size 100 and a move from 5 to 2 in a longer list, rows 0 and
    // 1 return to their old places, 2 to 4 end 100 lower, and those after 5 return too.
    PlanShift(indexToScroll < indexFromScroll ? indexToScroll : indexToScroll + 1, fromCell->SizeValue() / 2);
    moveInOffsetTimer.Start([this, callback] {
        cellsList.erase(cellsList.begin() + indexFromScroll);
        // The index counts in the list without the row, so it is the final one in both directions:
        // moving A of A B C D to 2 gives B C A D.
        cellsList.insert(cellsList.begin() + indexToScroll, std::exchange(fromCell, nullptr));
        callback();
    });
}

void LeaderboardScrollView::PlanShift(int split, float shift) {
    shiftCells.clear();
    for (int i = 0; i < std::ssize(cellsList); ++i) {
        // The moving row still stands at its old index here, and CarryRow places it instead.
        if (i == indexFromScroll || !cellsList[i]) continue;
        Transform& row = cellsList[i]->GetTransform();
        shiftCells.push_back(
            {row.LocalPosition(), row.LocalPosition() + Vector3(0, i < split ? shift : -shift, 0), &row});
    }
}

// Needs fromCell, which is set from Replace until the row is put down. A getScale of 0.1 and a
// full lift give a scale of 1.1.
void LeaderboardScrollView::StepShift(float shiftShare, float liftShare) {
    for (const auto& [start, finish, row] : shiftCells) row->SetLocalPosition(Lerp(start, finish, shiftShare));
    FireOnContentPositionChangedEvent();
    fromCell->GetTransform().SetLocalScale(Vector3(1 + getScale * liftShare));
}

void LeaderboardScrollView::CustomGUI_OnDebugGUI() {
    const TextStyle style{30, Color{1, 1, 0}, TextAnchor::UpperLeft, Font::Title};
    const std::pair<const char*, int> lines[] = {{"Position - ", guiPlayerPosition},
                                                 {"Before - ", guiBeforePlayerPositions},
                                                 {"After - ", guiAfterPlayerPositions},
                                                 {"Server before - ", guiReturnedBeforePlayerPositions},
                                                 {"Server after - ", guiReturnedAfterPlayerPositions}};
    float y = 250;
    for (const auto& [caption, value] : lines) {
        DebugGui::Label({0, y, 500, 100}, caption + ToText(value), style);
        y += 50;
    }
}
