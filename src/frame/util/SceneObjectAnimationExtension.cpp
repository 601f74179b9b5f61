/*
 * Looks the components up afresh on each call, so nothing has to be registered or kept up to date.
 * The stopping functions build on one another: clearing stops first, and resetting clears first.
 */
#include "frame/util/SceneObjectAnimationExtension.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/util/LegacyAnimation.h"

namespace SceneObjectAnimationExtension {

// Does not restart a LegacyAnimation that is under way, because its Play sets a flag and leaves
// the clock alone.
void PlayAnimations(const SceneObject& root) {
    for (auto* particles : root.GetComponentsInChildren<ParticleSystem>()) particles->Play(false);
    for (auto* animation : root.GetComponentsInChildren<LegacyAnimation>()) animation->Play();
}

void StopAnimations(const SceneObject& root) {
    for (auto* particles : root.GetComponentsInChildren<ParticleSystem>()) particles->Stop(false);
    for (auto* animation : root.GetComponentsInChildren<LegacyAnimation>()) animation->Stop();
}

void StopAndClearAnimations(const SceneObject& root) {
    StopAnimations(root);
    for (auto* particles : root.GetComponentsInChildren<ParticleSystem>()) particles->Clear(false);
}

void ResetAnimations(const SceneObject& root) {
    StopAndClearAnimations(root);
    // Stopping zeroes the clock but leaves the last pose showing; Rewind also samples the curves
    // at zero.
    for (auto* animation : root.GetComponentsInChildren<LegacyAnimation>()) animation->Rewind();
}

// Starts nothing. A LegacyAnimation keeps the speed through later stops and plays until it is set
// again.
void SetAnimationsSpeed(const SceneObject& root, float speed) {
    for (auto* particles : root.GetComponentsInChildren<ParticleSystem>()) particles->SetPlaybackSpeed(speed);
    for (auto* animation : root.GetComponentsInChildren<LegacyAnimation>()) animation->SetSpeed(speed);
}

}  // namespace SceneObjectAnimationExtension
