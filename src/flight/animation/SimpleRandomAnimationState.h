#pragma once

#include "flight/animation/ClipShuffle.h"
#include "flight/animation/SimpleAnimationState.h"

/// Plays one weighted random clip after another for as long as its state lasts.
class SimpleRandomAnimationState final : public SimpleAnimationState {
    void CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) override;
    void Animator_OnAnimationComplete(const TrackEntry& entry) override;

    std::vector<RandomAnimation> randomAnimations;

    ClipShuffle shuffle;

    FIELDS(SimpleRandomAnimationState, SimpleAnimationState, randomAnimations)
};
