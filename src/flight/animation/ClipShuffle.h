#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"

class AnimatorHandler;

struct RandomAnimation {
    AnimationClip animationClip;
    float animationWeight = 1;

    float Weight() const { return animationWeight; }

    RECORD(RandomAnimation, animationClip, animationWeight)
};

/// Plays random entries of one list on track 0, never the same twice running. A list of one therefore plays once.
class ClipShuffle final {
public:
    void PlayNext(AnimatorHandler& handler, std::span<const RandomAnimation> entries, bool isLoop);
    /// With even chances, and once through.
    void PlayNext(AnimatorHandler& handler, std::span<const AnimationClip> clips);

private:
    std::optional<std::size_t> lastAnimation;
};
