/*
 * Plays a rescue driven by one state: Appear announces the block on flings and starts the climb,
 * and UpdateCharacter lifts the figure to just below the penguin, where it waits. Using the
 * ability then starts the swing, whose animation event gives the strike and whose end starts the
 * fall. Time slows during the climb and returns to 1 at the strike.
 */
#include "flight/characters/RevivePenguin.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "flight/TimePriority.h"
#include "flight/aiming/AbilityBase.h"
#include "flight/camera/CameraController.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/GameManager.h"
#include "frame/util/TransformExtension.h"
#include "levels/Level.h"
#include "platform/vibration/VibrationType.h"

REGISTER(RevivePenguin)

namespace {

constexpr float REVIVE_PENGUIN_SPAWN_POSITION = 20;              // Below the penguin.
constexpr float REVIVE_PENGUIN_JUMP_HEIGH = 10;                  // What he climbs in `jumpTime`.
constexpr float DISTANCE_BETWEEN_REVIVE_AND_MAIN_CHARACTER = 2;  // To the right, and below.
constexpr float CameraMoveTime = 0.02f;

}  // namespace

void RevivePenguin::OnEnable() {
    Listen(CachedCharacterAnimation().OnEvent, &RevivePenguin::SkeletonAnimation_OnEvent);
    Listen(CachedCharacterAnimation().OnComplete, &RevivePenguin::SkeletonAnimation_OnComplete);
    Listen(AbilityBase::OnAbilityUsed, &RevivePenguin::AbilityBase_OnAbilityUsed);
}

Vector3 RevivePenguin::PenguinPosition() const {
    return CachedLevel().GetFlyingPenguinCharacter()->GetTransform().Position();
}

Vector3 RevivePenguin::GetHitPosition() const {
    const Rect view = CachedLevel().CachedCameraController()->CameraRect();
    // Measured up from the lower edge of the view: with y at -10, a height of 20 and a share of
    // 0.4, the result is -2.
    return {view.Center().x, view.y + view.height * relativeJumpHeight, 0};
}

void RevivePenguin::Appear() {
    OnBlockedAbility(true);
    const Vector3 penguin = PenguinPosition();
    CachedLevel().CachedCameraController()->SetCameraPosition(penguin, CameraMoveTime);

    CachedCharacterAnimation().SetAnimation(0, appearAnimationName, true);
    CachedCharacterAnimation().SetMirrored(true);
    GetTransform().SetPosition(
        {penguin.x + DISTANCE_BETWEEN_REVIVE_AND_MAIN_CHARACTER, penguin.y - REVIVE_PENGUIN_SPAWN_POSITION, 0});
    currentState = RevivePenguinState::Jumping;
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Objects::PING_SAVE2);

    // With a jumpTime of 1 and a timeBeforeHit of 0.3, time would begin to slow after 0.7. The
    // flying penguin ignores the release sent then and holds flings until the strike.
    slowmoTimer = Timer(jumpTime - timeBeforeHit);
    slowmoTimer.Start([this] {
        GameManager::ChangeTimeScale(targetTimeScaleBeforeHit, targetTimeBeforeHit, {}, TimePriority::Lowest, true);
        OnBlockedAbility(false);
    });
}

void RevivePenguin::UpdateCharacter(float deltaTime) {
    Character::UpdateCharacter(deltaTime);
    slowmoTimer.Update(deltaTime);

    float y = GetTransform().Position().y;
    if (currentState == RevivePenguinState::Jumping) {
        // Read anew in each update, so he stays below a penguin that moves. Under one that keeps
        // still he has 20 - 2 = 18 to climb, which takes 1.8 times jumpTime.
        const float battingHeight = PenguinPosition().y - DISTANCE_BETWEEN_REVIVE_AND_MAIN_CHARACTER;
        y = std::min(battingHeight, y + REVIVE_PENGUIN_JUMP_HEIGH / jumpTime * deltaTime);
        // An exact comparison works here, because std::min returns battingHeight itself once the
        // climb gets there.
        if (y == battingHeight) currentState = RevivePenguinState::WaitForHit;
    } else if (currentState == RevivePenguinState::Fall) {
        y -= fallDawnSpeed * deltaTime;
        // One unit beyond the lower edge: with the edge at -10, he is removed below -11.
        if (y < CachedLevel().CachedCameraController()->CameraRect().y - 1) {
            currentState = RevivePenguinState::None;
            Destroy(GetObject());
        }
    }
    TransformExtension::SetGlobalPositionY(GetTransform(), y);
}

void RevivePenguin::AbilityBase_OnAbilityUsed() {
    if (currentState == RevivePenguinState::WaitForHit)
        CachedCharacterAnimation().SetAnimation(0, hitAnimationName, false);
}

void RevivePenguin::SkeletonAnimation_OnEvent(const TrackEntry&, const AnimationEvent& event) {
    if (event.name != hitEventName) return;
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_BAT_STRIKE, &GetTransform());
    GameManager::ChangeTimeScale(1, targetTimeAfterHit, {}, TimePriority::Lowest, true);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Objects::BAT_PUNCH_2);
    // The flying penguin answers this by launching the fling it holds and turning immortal for a
    // while.
    OnHitCharacter();
    GameManager::PlayVibration(VibrationType::Standard);
}

void RevivePenguin::SkeletonAnimation_OnComplete(const TrackEntry& entry) {
    // The looping climb animation can complete as well, so the name has to tell the end of the
    // swing from it.
    if (entry.Name() != hitAnimationName) return;
    currentState = RevivePenguinState::Fall;
    CachedCharacterAnimation().SetAnimation(0, appearAnimationName, true);
}
