/*
 * Starts the entry clip, counts completions and sets the exit trigger when enough have come. The
 * count starts afresh at each entry, and completions are heard only until the exit.
 */
#include "flight/animation/SimpleAnimationState.h"

#include "flight/animation/AnimatorHandler.h"

REGISTER(SimpleAnimationState)

void SimpleAnimationState::CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo&) {
    count = 0;
    // Overwrites the configured number with a new draw at each entry.
    if (isRandomAnimationTimes) addAnimationTimes = randomAnimationTimes.RandomValue();

    if (const AnimationClip& clip = onStateEnterPlayClip) {
        handler.SetAnimation(clip.name, clip.loop, 0);
        // One play more than the exit waits for, so the actor keeps moving until the graph's next tick.
        const int repeats = addAnimationTimes > 0 && !clip.loop ? addAnimationTimes + 1 : 0;
        // With 2 additional times the clip is lined up four times in all, and the third completion
        // sets the trigger. A looping clip needs no queue.
        for (int i = 0; i < repeats; ++i) handler.AddAnimation(clip.name, false, 0);
    }
    // The handler is virtual, so this one subscription also reaches the overrides in subclasses.
    handler.OnAnimationComplete.Add(this, &SimpleAnimationState::Animator_OnAnimationComplete);
}

void SimpleAnimationState::CustomOnStateExit(AnimatorHandler& handler, const AnimatorStateInfo&) {
    for (const std::string& trigger : triggersToResetOnStateExit) handler.ResetTrigger(trigger);
    handler.OnAnimationComplete.RemoveAll(this);
}

void SimpleAnimationState::Animator_OnAnimationComplete(const TrackEntry& entry) {
    // With 0 additional times the first completion already exits.
    if (++count <= addAnimationTimes || !isNeedExitStateOnAnimationComplete) return;
    CachedAnimatorHandler().SetTrigger(exitStateTriggerName);
    OnAnimationComplete(entry);
}
