/*
 * Gives a flying penguin a random looping pose and then reveals him.
 */
#include "levels/tower/TowerFlyPenguin.h"

#include "engine/animation/SkeletonAnimation.h"
#include "frame/util/ArrayExtention.h"

REGISTER(TowerFlyPenguin)

void TowerFlyPenguin::Initialize() {
    if (flyAnimationInfos.empty()) return;
    skeletonAnimation->SetAnimation(0, ArrayExtention::RandomObject(flyAnimationInfos).flyAnimationName, true);
    StartRoutine(Appear());
}

Routine TowerFlyPenguin::Appear() {
    // Showing him only after this wait keeps the skeleton hidden until the pose is set.
    co_await EndOfFrame();
    skeletonAnimation->GetObject().SetActive(true);
}
