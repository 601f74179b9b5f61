/*
 * Feeds the swipe of the slingshot ability into the shared swipe pose while the penguin aims. The
 * event is static, so entering subscribes and leaving must unsubscribe, or the pose would go on
 * following swipes in other states.
 */
#include "flight/animation/PenguinAbilityLaunchAnimations.h"

#include "flight/aiming/SlingshotAbility.h"
#include "flight/animation/AnimatorHandler.h"

REGISTER(PenguinAbilityLaunchAnimations)

void PenguinAbilityLaunchAnimations::CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) {
    SwipePoseAnimations::CustomOnStateEnter(handler, state);
    SlingshotAbility::OnAbilitySwipeChanged.Add(
        this, &PenguinAbilityLaunchAnimations::SlingshotAbility_OnAbilitySwipeChanged);
}

void PenguinAbilityLaunchAnimations::CustomOnStateExit(AnimatorHandler& handler, const AnimatorStateInfo& state) {
    SwipePoseAnimations::CustomOnStateExit(handler, state);
    // Set after the base class has finished its exit, so that the looping ball is the last clip
    // this exit puts on track 0.
    handler.SetAnimation("ball_rotate", true, 0);
    SlingshotAbility::OnAbilitySwipeChanged.RemoveAll(this);
}

void PenguinAbilityLaunchAnimations::SlingshotAbility_OnAbilitySwipeChanged(float bodyFill, float armsFill,
                                                                            bool isReseted) {
    if (isReseted) {
        ResetAnimation();
    } else {
        Pose(bodyFill, armsFill);
    }
}
