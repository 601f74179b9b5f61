#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "flight/animation/CustomStateMachineBehaviour.h"
#include "frame/util/MinMaxValue.h"

class TrackEntry;

/// Plays a clip on track 0 when its state is entered, and can set a trigger to leave once it has played often enough.
class SimpleAnimationState : public CustomStateMachineBehaviour {
public:
    /// Each time that any such state sets its exit trigger.
    static inline Event<const TrackEntry&> OnAnimationComplete;

protected:
    void CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) override;
    void CustomOnStateExit(AnimatorHandler& handler, const AnimatorStateInfo& state) override;
    /// Hears every track of the skeleton while the state is active.
    virtual void Animator_OnAnimationComplete(const TrackEntry& entry);

    AnimationClip onStateEnterPlayClip;

private:
    std::vector<std::string> triggersToResetOnStateExit;
    std::string exitStateTriggerName;
    bool isNeedExitStateOnAnimationComplete = false;
    int addAnimationTimes = 0;  ///< Completions to sit through before the one that exits.
    bool isRandomAnimationTimes = false;
    MinMaxInt randomAnimationTimes;

    int count = 0;

    FIELDS(SimpleAnimationState, CustomStateMachineBehaviour, onStateEnterPlayClip, triggersToResetOnStateExit,
           exitStateTriggerName, isNeedExitStateOnAnimationComplete, addAnimationTimes, isRandomAnimationTimes,
           randomAnimationTimes)
};
