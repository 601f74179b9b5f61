#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"

/// A trigger that must not outlive a state.
struct ResetParameterInfo {
    std::string resetTriggerNameOnExit;

    RECORD(ResetParameterInfo, resetTriggerNameOnExit)
};

/// What the states of every kind of match graph share: each announces itself when it is entered, and clears stale
/// triggers when it is left.
template <class State>
class LevelStateBehaviour : public StateBehaviour {
public:
    /// Raised from inside the level's tick of its graph, which runs on real time and through a pause.
    static inline Event<State> OnLevelStateEnter;

    void OnStateEnter(Animator&, const AnimatorStateInfo&) final { OnLevelStateEnter(ReportedState()); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) final {
        for (const ResetParameterInfo& info : ResetOnExit()) animator.ResetTrigger(info.resetTriggerNameOnExit);
    }

private:
    virtual State ReportedState() const = 0;
    virtual const std::vector<ResetParameterInfo>& ResetOnExit() const = 0;
};
