/*
 * Poses a skeleton by writing track times instead of letting them run. Entry stops the skeleton's
 * clock and creates the track entries, Pose writes the body and arms times, and each update
 * applies them. Pose needs those entries, so the state must have been entered first.
 */
#include "flight/animation/SwipePoseAnimations.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "flight/animation/AnimatorHandler.h"

REGISTER(SwipePoseAnimations)

void SwipePoseAnimations::CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo&) {
    handler.GetSkeletonAnimation().SetAdvancesItself(false);
    bodyTrackEntry = handler.SetAnimation(bodyAnimation.name, false, BodyTrack);
    armsTrackEntry = handler.SetAnimation(armsAnimation.name, false, ArmsTrack);
    faceTrackEntry = handler.SetAnimation(faceAnimation.name, true, FaceTrack);
    ResetAnimation();
}

void SwipePoseAnimations::CustomOnStateUpdate(AnimatorHandler& handler, const AnimatorStateInfo&) {
    // With the clock stopped, the face loop moves only by this addition.
    faceTrackEntry->time += Time::Delta();
    // A zero step shows the times just written without adding to them.
    handler.GetSkeletonAnimation().Advance(0);
}

void SwipePoseAnimations::CustomOnStateExit(AnimatorHandler& handler, const AnimatorStateInfo&) {
    SkeletonAnimation& skeleton = handler.GetSkeletonAnimation();
    skeleton.SetAdvancesItself(true);
    for (const Track track : {BodyTrack, ArmsTrack, FaceTrack, ShakeTrack}) skeleton.ClearTrack(track);
    AudioManager::StopAudioWithKey(SwingSound, 0);
}

void SwipePoseAnimations::Pose(float bodyFill, float armsFill) {
    bodyTrackEntry->time = bodyFill;
    // A pull of 1.4 holds the arms at 1, their last frame.
    armsTrackEntry->time = Clamp01(armsFill);
}
