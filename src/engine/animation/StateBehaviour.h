#pragma once

#include <string_view>

#include "engine/core/Object.h"

class Animator;

/// The state that a behaviour is being called for.
struct AnimatorStateInfo {
    std::string_view name;
    float time = 0;  ///< Seconds that the animator has been advanced by since it entered the state.
};

/// Code attached to a state of an animator graph. A subclass lists its fields with FIELDS and is REGISTERed; graphs
/// then name it. Every animator works on copies of its own, which keep their fields from visit to visit and go, with
/// their event subscriptions, when the animator does or its graph is swapped.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// On every tick that ends in the state, the one that entered it included.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}

    FIELDS(StateBehaviour, Object)
};
