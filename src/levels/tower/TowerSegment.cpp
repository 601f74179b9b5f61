/*
 * Poses the pile by writing the times of four animation tracks by hand and advancing the skeleton
 * by 0. SetCurrentFill is the centre: it clamps the fill, picks the stage bone that is now the
 * top, poses the skeleton and reports the new top. AddStage splits a stage's share among flying
 * penguins; each arrival event raises the fill by one part, and the last one runs the callback.
 * Initialize must come first, since the tracks and the top bone are set there.
 */
#include "levels/tower/TowerSegment.h"

#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "levels/tower/TowerTrajectory.h"

REGISTER(TowerSegment)

namespace {

enum Track { IdleTrack, RotateTrack, ShakeTrack, AppearTrack };

// The scrubbed tracks loop, so their times keep clear of both ends.
constexpr float TrackMargin = 0.01f;
constexpr float MinFill = 0.001f;
constexpr float MaxFill = 0.99999f;

// Has to lie below MaxFill, where the fill is clamped: a test against 1 could not succeed.
constexpr float OverflowFill = 0.98f;
constexpr float Upright = 0.5f;

}  // namespace

void TowerSegment::Awake() {
    TrajectoryAnimation::OnTowerPenguinAdded.Add(this, &TowerSegment::TrajectoryAnimation_OnTowerPenguinAdded);
}

void TowerSegment::Initialize(float startFill) {
    // Gathered once, before the first tracks are set, and kept when the tower moves to another
    // location.
    if (stageBonesInfos.empty()) stageBonesInfos = GetStageBonesInfos();

    towerAnimation->SetAdvancesItself(false);
    idleEntry = towerAnimation->SetAnimation(IdleTrack, idleAnimation, true);
    rotateEntry = towerAnimation->SetAnimation(RotateTrack, rotateAnimation, true);
    shakeEntry = towerAnimation->SetAnimation(ShakeTrack, shakeAnimation, true);
    appearEntry = towerAnimation->SetAnimation(AppearTrack, appearAnimation, true);
    rotateEntry->time = Upright;
    SetCurrentFill(startFill);
}

// With a track two seconds long, a fill of 0.5 puts its time at 0.01 + 0.5 * 1.99 = 1.005. The
// bone is chosen before the event, which sends that bone's position.
void TowerSegment::SetCurrentFill(float value) {
    currentFill = Clamp(value, MinFill, MaxFill);
    targetBone = GetTargetBoneInfo().utilityBone;
    // Posed at once, since whoever changes the fill goes on to ask where the top is.
    appearEntry->time = Lerp(TrackMargin, appearEntry->Duration(), currentFill);
    towerAnimation->Advance(0);
    OnCurrentTopPositionChanged(CurrentTopPosition());
}

void TowerSegment::UpdateTower(float fillRotate) {
    idleEntry->time += Time::Delta();
    rotateEntry->time = Clamp(fillRotate, TrackMargin, 1 - TrackMargin);
    // Shaking moves on only near either end of the sway; in between its time stands still.
    if (fillRotate < 0.1f || fillRotate > 0.9f) shakeEntry->time += Time::Delta();
    towerAnimation->Advance(0);
}

// The flights end at the trajectory's origin, so it goes to the top before they start. A share of
// 0.125 among 5 penguins raises the fill by 0.025 each. A count of 0 would bring no arrivals and
// so no callback.
void TowerSegment::AddStage(float additionFill, int penguinCount, Callback<bool> callback) {
    towerTrajectory->GetTransform().SetPosition(CurrentTopPosition());
    additionFillPerPenguin = additionFill / static_cast<float>(penguinCount);
    addStageCallback = std::move(callback);
    totalPenguinCount = penguinCount;
    towerTrajectory->CreateTrajectories(penguinCount);
}

std::vector<TowerSegment::BoneInfo> TowerSegment::GetStageBonesInfos() const {
    std::vector<BoneInfo> infos;
    for (const BoneFollower* follower :
         towerAnimation->GetObject().GetComponentsInChildren<BoneFollower>(Search::All)) {
        if (!Lowered(follower->BoneName()).starts_with("stage_")) continue;
        // A follower that names a bone the skeleton lacks throws here.
        const int bone = towerAnimation->Data()->FindBone(follower->BoneName()).value();
        infos.push_back({towerAnimation->BonePlacement(bone).at, follower->GetTransform()});
    }
    if (infos.empty()) throw std::runtime_error("the tower has no follower of a stage bone");
    // Height order makes the thresholds rise with the bones, which the binary search in
    // GetTargetBoneInfo needs.
    std::ranges::sort(infos, {}, [](const BoneInfo& info) { return info.position.y; });

    const float step = 0.999f / static_cast<float>(infos.size());
    float threshold = 0;
    // Each bone takes the running threshold, which then grows by a step. Three bones get 0, 0.333
    // and 0.666, and the last is then set to 1: a fill of 0.2 picks the second, 0.5 the third.
    for (BoneInfo& info : infos) info.currentFill = std::exchange(threshold, threshold + step);
    infos.back().currentFill = 1;
    return infos;
}

const TowerSegment::BoneInfo& TowerSegment::GetTargetBoneInfo() const {
    // The last threshold is above MaxFill, so there always is one.
    return *std::ranges::upper_bound(stageBonesInfos, currentFill, {}, &BoneInfo::currentFill);
}

void TowerSegment::TrajectoryAnimation_OnTowerPenguinAdded() {
    // The fill grows first, so that the effect and the flights still under way go to the new top.
    SetCurrentFill(currentFill + additionFillPerPenguin);
    ParticleSystemManager::Instance()->PlaySystemAt(ParticleSystemKeys::FX_TOWER_TOP_COLLISION, nullptr,
                                                    CurrentTopPosition());
    towerTrajectory->GetTransform().SetPosition(CurrentTopPosition());
    if (++arrivePenguinsCount != totalPenguinCount) return;

    // Arrivals are counted rather than timed, so the callback waits for the slowest flight. The
    // trajectory object goes afterwards, with the paths beneath it.
    addStageCallback(currentFill >= OverflowFill);
    Destroy(towerTrajectory->GetObject());
}
