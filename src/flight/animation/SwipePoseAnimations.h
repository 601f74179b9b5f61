#pragma once

#include <memory>

#include "audio/AudioKeys.h"
#include "engine/animation/AnimationClip.h"
#include "flight/animation/CustomStateMachineBehaviour.h"

class TrackEntry;

/// Lets a swipe pose an actor. The skeleton's own clock is stopped; a body clip is held at the swipe's lean and an arms
/// clip at its pull, both 1 s long, while a face clip loops.
class SwipePoseAnimations : public CustomStateMachineBehaviour {
protected:
    enum Track { BodyTrack = 1, ArmsTrack, FaceTrack, ShakeTrack };

    static constexpr std::string_view SwingSound = AudioKeys::InGame::Bear::SWINGS_3;

    void CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) override;
    void CustomOnStateUpdate(AnimatorHandler& handler, const AnimatorStateInfo& state) override;
    void CustomOnStateExit(AnimatorHandler& handler, const AnimatorStateInfo& state) override;

    /// Shown from the next tick on.
    void Pose(float bodyFill, float armsFill);
    void ResetAnimation() { Pose(0.5f, 0); }

private:
    AnimationClip bodyAnimation;
    AnimationClip armsAnimation;
    AnimationClip faceAnimation;

    std::shared_ptr<TrackEntry> bodyTrackEntry;
    std::shared_ptr<TrackEntry> armsTrackEntry;
    std::shared_ptr<TrackEntry> faceTrackEntry;

    FIELDS(SwipePoseAnimations, CustomStateMachineBehaviour, bodyAnimation, armsAnimation, faceAnimation)
};
