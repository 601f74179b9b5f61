#pragma once

#include "flight/animation/SwipePoseAnimations.h"
#include "frame/app/Timer.h"

/// The bear's aiming state: he leans and winds up with the swipe, trembles and grunts at a hard pull, and lets fly.
class BearLaunchAnimations final : public SwipePoseAnimations {
    void CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) override;
    void CustomOnStateUpdate(AnimatorHandler& handler, const AnimatorStateInfo& state) override;
    void CustomOnStateExit(AnimatorHandler& handler, const AnimatorStateInfo& state) override;

    void PlayEffort();
    void CharacterBear_OnSwipeChanged(float bodyFill, float armsFill, bool isReseted);
    void CharacterBear_OnCharacterLaunch();

    AnimationClip shakeAnimation;
    AnimationClip armReleaseAnimation;

    std::shared_ptr<TrackEntry> shakeTrackEntry;
    std::shared_ptr<TrackEntry> releaseTrackEntry;  ///< From the throw on.
    bool isNeedShake = false;
    Timer audioTimer{4};  ///< Runs while the effort sounds rest.

    FIELDS(BearLaunchAnimations, SwipePoseAnimations, shakeAnimation, armReleaseAnimation)
};
