/*
 * Forwards the engine's state callbacks to the Custom hooks, passing the handler in place of the
 * animator. Subclasses override the hooks, as the callbacks themselves are final.
 */
#include "flight/animation/CustomStateMachineBehaviour.h"

#include "engine/animation/Animator.h"
#include "flight/animation/AnimatorHandler.h"

REGISTER(CustomStateMachineBehaviour)

AnimatorHandler* CustomStateMachineBehaviour::GetAnimatorHandler(const Animator& animator) {
    // Looked up until one is found and then kept, so this behaviour goes on using the handler of
    // the first animator that had one.
    if (!cachedAnimatorHandler) cachedAnimatorHandler = animator.GetComponent<AnimatorHandler>();
    return cachedAnimatorHandler.Get();
}

void CustomStateMachineBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    if (AnimatorHandler* handler = GetAnimatorHandler(animator)) CustomOnStateEnter(*handler, state);
}

void CustomStateMachineBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    if (AnimatorHandler* handler = GetAnimatorHandler(animator)) CustomOnStateUpdate(*handler, state);
}

void CustomStateMachineBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    if (AnimatorHandler* handler = GetAnimatorHandler(animator)) CustomOnStateExit(*handler, state);
}
