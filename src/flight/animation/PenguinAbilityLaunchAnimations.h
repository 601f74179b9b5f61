#pragma once

#include "flight/animation/SwipePoseAnimations.h"

/// The penguin's aiming state: it leans and coils with the swipe of a fling, and flies on afterwards.
class PenguinAbilityLaunchAnimations final : public SwipePoseAnimations {
    void CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) override;
    void CustomOnStateExit(AnimatorHandler& handler, const AnimatorStateInfo& state) override;

    void SlingshotAbility_OnAbilitySwipeChanged(float bodyFill, float armsFill, bool isReseted);

    FIELDS(PenguinAbilityLaunchAnimations, SwipePoseAnimations)
};
