/*
 * Turns the bear's swipe events into poses, a shake and sounds while the aiming state is active.
 * Swipe changes set the pose and the shake flag, the update moves the shake and release tracks on,
 * and a launch puts the release clip on the arms track. Both events are static, so the state
 * listens only between its enter and its exit.
 */
#include "flight/animation/BearLaunchAnimations.h"

#include "audio/AudioManager.h"
#include "engine/animation/AnimationTracks.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/characters/CharacterBear.h"

REGISTER(BearLaunchAnimations)

namespace {

// A pull of 0.85 or more counts as hard: 0.9 shakes, 0.8 doesn't.
constexpr float HardPull = 0.85f;

}  // namespace

void BearLaunchAnimations::CustomOnStateEnter(AnimatorHandler& handler, const AnimatorStateInfo& state) {
    SwipePoseAnimations::CustomOnStateEnter(handler, state);
    shakeTrackEntry = handler.SetAnimation(shakeAnimation.name, true, ShakeTrack);
    // Dropped so that the update doesn't push on the entry of an earlier throw.
    releaseTrackEntry = nullptr;
    isNeedShake = false;
    CharacterBear::OnSwipeChanged.Add(this, &BearLaunchAnimations::CharacterBear_OnSwipeChanged);
    CharacterBear::OnCharacterLaunch.Add(this, &BearLaunchAnimations::CharacterBear_OnCharacterLaunch);
}

void BearLaunchAnimations::CustomOnStateUpdate(AnimatorHandler& handler, const AnimatorStateInfo& state) {
    if (isNeedShake) shakeTrackEntry->time += Time::Delta();
    if (releaseTrackEntry) releaseTrackEntry->time += Time::Delta();
    // Counts only while this state is active, and entering doesn't restart it, so a rest that was
    // cut short goes on at the next aim.
    audioTimer.Update(Time::Delta());
    SwipePoseAnimations::CustomOnStateUpdate(handler, state);
}

void BearLaunchAnimations::CustomOnStateExit(AnimatorHandler& handler, const AnimatorStateInfo& state) {
    SwipePoseAnimations::CustomOnStateExit(handler, state);
    CharacterBear::OnSwipeChanged.RemoveAll(this);
    CharacterBear::OnCharacterLaunch.RemoveAll(this);
}

void BearLaunchAnimations::CharacterBear_OnSwipeChanged(float bodyFill, float armsFill, bool isReseted) {
    // Set before PlayEffort runs, which picks its sounds by this flag. A reset clears it whatever
    // the pull.
    isNeedShake = !isReseted && armsFill >= HardPull;
    if (isReseted) return ResetAnimation();

    AudioManager::PlaySingleAudioWithKey(SwingSound);
    // Swipe changes can come in quick succession; the timer keeps the effort sounds from piling
    // up.
    if (!audioTimer.IsStarted()) PlayEffort();
    Pose(bodyFill, armsFill);
}

void BearLaunchAnimations::PlayEffort() {
    AudioManager::PlayAudioWithKey(isNeedShake ? AudioKeys::InGame::Penguin::PENGUIN_EMO_3
                                               : AudioKeys::InGame::Penguin::PENGUIN_EMO_2);
    if (isNeedShake) AudioManager::PlayAudioWithKey(AudioKeys::InGame::Bear::PUSHING);
    audioTimer.Start();
}

void BearLaunchAnimations::CharacterBear_OnCharacterLaunch() {
    // The entry is kept because the update adds to its time from here on.
    releaseTrackEntry = CachedAnimatorHandler().SetAnimation(armReleaseAnimation.name, false, ArmsTrack);
    AudioManager::StopAudioWithKey(SwingSound, 0);
}
