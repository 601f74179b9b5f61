/*
 * Runs the base entry first, then passes the clip list on with looping set; nothing here picks
 * again until re-entry.
 */
#include "flight/animation/SimpleRandomLoopedAnimationState.h"

#include "flight/animation/AnimatorHandler.h"

REGISTER(SimpleRandomLoopedAnimationState)

void SimpleRandomLoopedAnimationState::CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) {
    SimpleAnimationState::CustomOnStateEnter(handler, state);
    shuffle.PlayNext(handler, randomAnimations, true);
}
