/*
 * Passes calls on to an animator and a skeleton, and relays the skeleton's completions through its
 * own event. Parameters go to the animator through one shared check, whereas animations go
 * straight to the skeleton and need one to be assigned.
 */
#include "flight/animation/AnimatorHandler.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"

REGISTER(AnimatorHandler)

void AnimatorHandler::OnEnable() {
    // An actor without a skeleton can still use the parameter setters; it just never raises
    // OnAnimationComplete.
    if (!skeletonAnimation) return;
    Listen(skeletonAnimation->OnComplete, [this](const TrackEntry& entry) { OnAnimationComplete(entry); });
}

void AnimatorHandler::UpdateAnimator(float deltaTime) {
    // The animator moves on by the time the caller gives, so the caller decides its pace.
    if (currentAnimator) currentAnimator->Advance(deltaTime);
}

// The index is the track. The entry is handed back so that the caller can steer it while it plays,
// as BearLaunchAnimations does with its time.
std::shared_ptr<TrackEntry> AnimatorHandler::SetAnimation(std::string_view animationName, bool isLoop, int index) {
    return skeletonAnimation->SetAnimation(index, animationName, isLoop);
}

std::shared_ptr<TrackEntry> AnimatorHandler::AddAnimation(std::string_view animationName, bool isLoop, int index) {
    return skeletonAnimation->AddAnimation(index, animationName, isLoop);
}

bool AnimatorHandler::TakesParameters() const {
    // The animator is tested first because all five setters dereference it right after this check.
    return currentAnimator && GetObject().IsActiveInHierarchy();
}

void AnimatorHandler::SetTrigger(std::string_view parameterName) {
    if (TakesParameters()) currentAnimator->SetTrigger(parameterName);
}

void AnimatorHandler::ResetTrigger(std::string_view parameterName) {
    if (TakesParameters()) currentAnimator->ResetTrigger(parameterName);
}

void AnimatorHandler::SetBool(std::string_view parameterName, bool value) {
    if (TakesParameters()) currentAnimator->SetBool(parameterName, value);
}

void AnimatorHandler::SetInt(std::string_view parameterName, int value) {
    if (TakesParameters()) currentAnimator->SetInteger(parameterName, value);
}

void AnimatorHandler::SetFloat(std::string_view parameterName, float value) {
    if (TakesParameters()) currentAnimator->SetFloat(parameterName, value);
}
