#pragma once

#include "flight/animation/ClipShuffle.h"
#include "flight/animation/SimpleAnimationState.h"

/// Loops one weighted random clip for each visit of its state.
class SimpleRandomLoopedAnimationState final : public SimpleAnimationState {
    void CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) override;

    std::vector<RandomAnimation> randomAnimations;

    ClipShuffle shuffle;

    FIELDS(SimpleRandomLoopedAnimationState, SimpleAnimationState, randomAnimations)
};
