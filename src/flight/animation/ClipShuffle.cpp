/*
 * Picks a random entry other than the last one and plays it on track 0. The last pick is
 * remembered as an index, so one shuffle has to be given the same list each time.
 */
#include "flight/animation/ClipShuffle.h"

#include "flight/animation/AnimatorHandler.h"
#include "frame/util/ArrayRandomExtention.h"

void ClipShuffle::PlayNext(AnimatorHandler& handler, std::span<const RandomAnimation> entries, bool isLoop) {
    struct Candidate : RandomAnimation {
        std::size_t index;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The original index travels along because leaving one out shifts the rest: after entry 1
        // of three, the second candidate is entry 2.
        if (i != lastAnimation) candidates.push_back({entries[i], i});
    }

    const Candidate* picked = ArrayRandomExtention::RandomObjectWithWeights(candidates);
    // The memory changes only when a clip is really played.
    if (!picked || !picked->animationClip) return;
    lastAnimation = picked->index;
    handler.SetAnimation(picked->animationClip.name, isLoop, 0);
}

void ClipShuffle::PlayNext(AnimatorHandler& handler, std::span<const AnimationClip> clips) {
    std::vector<RandomAnimation> entries;
    for (const AnimationClip& clip : clips) entries.push_back({clip});
    PlayNext(handler, entries, false);
}
