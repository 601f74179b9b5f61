/*
 * Chains idle clips: entry plays one, and each completion starts another.
 */
#include "flight/animation/PenguinIdleAnimations.h"

#include "flight/animation/AnimatorHandler.h"

REGISTER(PenguinIdleAnimations)

void PenguinIdleAnimations::CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) {
    SimpleAnimationState::CustomOnStateEnter(handler, state);
    // After the base, whose own entry clip uses track 0 too and would otherwise replace the pick.
    shuffle.PlayNext(handler, idleClips);
}

void PenguinIdleAnimations::Animator_OnAnimationComplete(const TrackEntry& entry) {
    SimpleAnimationState::Animator_OnAnimationComplete(entry);
    shuffle.PlayNext(CachedAnimatorHandler(), idleClips);
}
