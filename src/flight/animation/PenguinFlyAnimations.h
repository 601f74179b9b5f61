#pragma once

#include "flight/animation/ClipShuffle.h"
#include "flight/animation/SimpleAnimationState.h"

/// The penguin's flight: a simple state, with a stock of other poses to switch to on request.
class PenguinFlyAnimations final : public SimpleAnimationState {
public:
    void SetNextAnimation() { shuffle.PlayNext(CachedAnimatorHandler(), flyAnimationsClips); }

private:
    std::vector<AnimationClip> flyAnimationsClips;

    ClipShuffle shuffle;

    FIELDS(PenguinFlyAnimations, SimpleAnimationState, flyAnimationsClips)
};

/// The same for the top of a flight's arc, without the stock.
class PenguinPeakFlyAnimations final : public SimpleAnimationState {
    FIELDS(PenguinPeakFlyAnimations, SimpleAnimationState)
};
