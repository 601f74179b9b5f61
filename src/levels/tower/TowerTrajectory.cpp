/*
 * Launches a stage's penguins at short intervals. Every launch creates a path under this object
 * and a penguin under the path's moving bone, so the path carries the penguin. The path reports
 * its own end, and nothing here waits for it.
 */
#include "levels/tower/TowerTrajectory.h"

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "frame/app/GameManager.h"
#include "frame/app/Scheduler.h"
#include "levels/tower/TowerFlyPenguin.h"
#include "platform/vibration/VibrationType.h"

REGISTER(TowerTrajectory)

namespace {

constexpr float LaunchInterval = 0.1f;

}  // namespace

// Starts from a full set of types. Five penguins leave at 0, 0.1, 0.2, 0.3 and 0.4 seconds.
void TowerTrajectory::CreateTrajectories(int penguinsCount) {
    availableTypes = towerTrajectoryTypes;
    for (int i = 0; i < penguinsCount; ++i) {
        Scheduler::Instance()->CallMethodWithDelay(this, &TowerTrajectory::Launch,
                                                   static_cast<float>(i) * LaunchInterval);
    }
}

// Draws without putting back: with three types the first three flights differ, and the fourth
// refills the set. If no types are configured the result is None, for which the path's Initialize
// throws unless it lists such a kind.
TowerTrajectoryType TowerTrajectory::DrawType() {
    if (availableTypes.empty()) availableTypes = towerTrajectoryTypes;
    if (availableTypes.empty()) return TowerTrajectoryType::None;
    const auto drawn = availableTypes.begin() + Random::Range(0, static_cast<int>(availableTypes.size()));
    const TowerTrajectoryType type = *drawn;
    availableTypes.erase(drawn);
    return type;
}

void TowerTrajectory::Launch() {
    TrajectoryAnimation& path = Instantiate(*animationTemplate, &GetTransform());
    path.GetTransform().SetLocalPosition(Vector3(0));
    path.Initialize(DrawType());

    TowerFlyPenguin& penguin = Instantiate(*towerFlyPenguinTemplate, &path.BoneTransform());
    penguin.GetSkeletonAnimation().GetObject().SetActive(false);
    penguin.GetTransform().SetLocalPosition(Vector3(0));
    penguin.Initialize();

    AudioManager::PlayAudioWithKey(AudioKeys::UI::WM_DROP);
    GameManager::PlayVibration(VibrationType::ImpactLight);
}
