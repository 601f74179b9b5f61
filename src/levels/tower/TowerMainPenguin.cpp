/*
 * Drops the main penguin onto the tower and then keeps him swaying with its fill. FallDown stores
 * the path and Update follows it; the landing jump's completion runs the callback and
 * PrepareToUpdate. From then on the skeleton no longer advances itself, so UpdateRotation has to
 * be called to move it. An immediate fall skips straight to that last stage.
 */
#include "levels/tower/TowerMainPenguin.h"

#include "audio/AudioKeys.h"
#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"

REGISTER(TowerMainPenguin)

namespace {

enum Track { BodyTrack, ShakeTrack, RotateTrack };

constexpr float Upright = 0.5f;
constexpr float MaxSway = 0.99f;  ///< At 1 the looping track would wrap round.
constexpr float TouchDownDistance = 0.05f;
constexpr std::string_view HornEvent = "idle_tube";

bool IsOffBalance(float sway) {
    // Both borders count as off balance: 0.33 and 0.66 shake, while 0.5 stands steady.
    return sway >= 0.66f || sway <= 0.33f;
}

}  // namespace

void TowerMainPenguin::OnEnable() {
    Listen(skeletonAnimation->OnComplete, &TowerMainPenguin::SkeletonAnimation_OnComplete);
    Listen(skeletonAnimation->OnEvent, &TowerMainPenguin::SkeletonAnimation_OnEvent);
}

void TowerMainPenguin::FallDown(Vector3 targetPosition, Vector3 startFallPosition, Callback<> callback,
                                bool isImmedeatly) {
    if (isImmedeatly) {
        GetTransform().SetPosition(targetPosition);
        // As after a real fall, the callback runs first and the upright pose is set after it.
        callback();
        PrepareToUpdate(Upright);
        return;
    }
    skeletonAnimation->SetAnimation(BodyTrack, fallIdleAnimationName, true);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::TOWER_FALLING);
    fallDownCallback = std::move(callback);
    currentState = TowerMainPenguinState::FallDown;
    currentFallDownDuration = 0;
    startPosition = startFallPosition;
    endPosition = targetPosition;
    GetTransform().SetPosition(startPosition);
}

void TowerMainPenguin::Update() {
    if (currentState != TowerMainPenguinState::FallDown) return;
    // The curve may overshoot, as nothing clamps it. From y 10 to y 2, a curve value of 0.5 gives
    // 6 and 1.1 gives 1.2, which is below the target.
    const float y =
        LerpUnclamped(startPosition.y, endPosition.y, fallDownCurve.Evaluate(currentFallDownDuration / fallDuration));
    currentFallDownDuration += Time::Delta();
    GetTransform().SetPosition({GetTransform().Position().x, y, 0});
    // Landing depends on distance, not on elapsed time, so the curve has to bring y within 0.05 of
    // the end. The height is not snapped: with the end at 2, he may stay at 2.04.
    if (std::abs(y - endPosition.y) > TouchDownDistance) return;

    currentState = TowerMainPenguinState::Idle;
    skeletonAnimation->SetAnimation(BodyTrack, jumpTopAnimationName, false);
    skeletonAnimation->AddAnimation(BodyTrack, idleTopAnimationName, true);
}

void TowerMainPenguin::PrepareToUpdate(float currentTowerFill) {
    // From here on the entries' times are set by hand, which lets the rotate track serve as a dial
    // and not as a running animation.
    skeletonAnimation->SetAdvancesItself(false);
    idleEntry = skeletonAnimation->SetAnimation(BodyTrack, usualIdleAnimationName, true);
    SetShake(IsOffBalance(currentTowerFill));
    rotateEntry = skeletonAnimation->SetAnimation(RotateTrack, rotateAnimationName, true);
    // The fill is used directly as the track's time, so each fill value picks one pose of the
    // sway.
    rotateEntry->time = Clamp(currentTowerFill, 0, MaxSway);
}

void TowerMainPenguin::UpdateRotation(float fillValue) {
    // Until PrepareToUpdate has run there are no entries to move, and the call does nothing.
    if (!idleEntry) return;
    const float sway = Clamp(fillValue, 0, MaxSway);
    idleEntry->time += Time::Delta();
    shakeEntry->time += Time::Delta();
    // Swaps the animation only when a border is crossed, as from 0.5 to 0.7; setting it each frame
    // would restart the loop.
    if (IsOffBalance(sway) != isShake) SetShake(!isShake);
    rotateEntry->time = sway;
    // The times are already in place, so a step of zero applies them without moving them further.
    skeletonAnimation->Advance(0);
}

void TowerMainPenguin::SetShake(bool value) {
    isShake = value;
    // The new entry has to be kept, because UpdateRotation advances the shake through it.
    shakeEntry = skeletonAnimation->SetAnimation(ShakeTrack, isShake ? shakeAnimationName : noShakeAnimationName, true);
}

void TowerMainPenguin::SkeletonAnimation_OnComplete(const TrackEntry& entry) {
    // Other animations complete on this skeleton too, and only the landing jump ends the fall.
    if (entry.Name() != jumpTopAnimationName) return;
    // The stored callback is emptied before it runs, so one landing uses it up.
    std::exchange(fallDownCallback, nullptr)();
    PrepareToUpdate(Upright);
}

void TowerMainPenguin::SkeletonAnimation_OnEvent(const TrackEntry&, const AnimationEvent& event) {
    if (event.name == HornEvent) AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::TUBE);
}
