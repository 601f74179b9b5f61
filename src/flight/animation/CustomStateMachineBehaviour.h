#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

class AnimatorHandler;

/// A state behaviour that works through the AnimatorHandler beside its animator, and does nothing without one.
class CustomStateMachineBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) final;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) final;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) final;

protected:
    virtual void CustomOnStateEnter(AnimatorHandler&, const AnimatorStateInfo&) {}
    virtual void CustomOnStateUpdate(AnimatorHandler&, const AnimatorStateInfo&) {}
    virtual void CustomOnStateExit(AnimatorHandler&, const AnimatorStateInfo&) {}

    /// From the first entry of the state on.
    AnimatorHandler& CachedAnimatorHandler() const { return *cachedAnimatorHandler; }

private:
    AnimatorHandler* GetAnimatorHandler(const Animator& animator);

    Ref<AnimatorHandler> cachedAnimatorHandler;

    FIELDS(CustomStateMachineBehaviour, StateBehaviour)
};
