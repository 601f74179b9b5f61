/*
 * Adds a shuffled list of clips to SimpleAnimationState by extending its entry and its completion
 * handler.
 */
#pragma once

#include "flight/animation/ClipShuffle.h"
#include "flight/animation/SimpleAnimationState.h"

/// Passes the time with one random clip after another.
class PenguinIdleAnimations final : public SimpleAnimationState {
    void CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) override;
    void Animator_OnAnimationComplete(const TrackEntry& entry) override;

    // Needs two or more to keep going, as the shuffle won't repeat a lone clip.
    std::vector<AnimationClip> idleClips;

    ClipShuffle shuffle;

    FIELDS(PenguinIdleAnimations, SimpleAnimationState, idleClips)
};
