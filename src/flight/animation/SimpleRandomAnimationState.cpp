/*
 * Plays weighted random clips in turn, on top of the counting and exit trigger of
 * SimpleAnimationState.
 */
#include "flight/animation/SimpleRandomAnimationState.h"

#include "flight/animation/AnimatorHandler.h"

REGISTER(SimpleRandomAnimationState)

void SimpleRandomAnimationState::CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) {
    SimpleAnimationState::CustomOnStateEnter(handler, state);
    shuffle.PlayNext(handler, randomAnimations, false);
}

void SimpleRandomAnimationState::Animator_OnAnimationComplete(const TrackEntry& entry) {
    SimpleAnimationState::Animator_OnAnimationComplete(entry);
    // Runs even when the base has just set the exit trigger, so the actor keeps moving until the
    // state is left.
    shuffle.PlayNext(CachedAnimatorHandler(), randomAnimations, false);
}
