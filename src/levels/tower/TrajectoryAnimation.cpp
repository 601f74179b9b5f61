/*
 * Plays one flight path and, when it completes, removes the penguin it carried and raises the
 * shared arrival event that TowerSegment counts.
 */
#include "levels/tower/TrajectoryAnimation.h"

#include "engine/animation/SkeletonAnimation.h"
#include "levels/tower/TowerFlyPenguin.h"

REGISTER(TrajectoryAnimation)

namespace {

constexpr float HeadStart = 0.1f;

}  // namespace

void TrajectoryAnimation::OnEnable() {
    Listen(skeletonAnimation->OnComplete, &TrajectoryAnimation::SkeletonAnimation_OnComplete);
}

void TrajectoryAnimation::Initialize(TowerTrajectoryType type) {
    const auto info = std::ranges::find(infos, type, &TrajectoryInfo::trajectoryType);
    if (info == infos.end()) throw std::runtime_error(fmt::format("no tower path of kind {}", EnumName(type)));
    // Not looped, so the path ends and its completion can stand for the arrival.
    skeletonAnimation->SetAnimation(0, info->name, false);
    skeletonAnimation->Advance(HeadStart);
}

// The event is raised even if no penguin is found, since TowerSegment waits for as many arrivals
// as it asked for. The path object itself stays until its parent trajectory is destroyed.
void TrajectoryAnimation::SkeletonAnimation_OnComplete() {
    if (auto* penguin = boneTransform->GetObject().GetComponentInChildren<TowerFlyPenguin>())
        Destroy(penguin->GetObject());
    OnTowerPenguinAdded();
}
