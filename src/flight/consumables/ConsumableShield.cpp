/*
 * Ends the shield in one of two ways. A save reaches Diactivate and then DiactivateInternal, which
 * bounces the penguin if the stage is still in flight; the level's stop takes a route of its own
 * that just removes the aura.
 */
#include "flight/consumables/ConsumableShield.h"

#include "flight/TimePriority.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "frame/app/GameManager.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "platform/vibration/VibrationType.h"

REGISTER(ConsumableShield)

namespace {

constexpr float SaveTimeScale = 0.2f;
constexpr float SaveRampTime = 0.5f;

}  // namespace

void ConsumableShield::OnEnable() {
    ConsumableBooster::OnEnable();
    Listen(FlyingPenguinCharacter::OnCharacterSavedByShield, &ConsumableShield::Diactivate);
}

std::string_view ConsumableShield::AuraName() const {
    return ParticleSystemKeys::FX_SHIELD;
}

void ConsumableShield::DiactivateInternal() {
    const Ref<StageLevel> stageLevel = LevelsManager::CurrentStageLevel();
    if (penguin && stageLevel && stageLevel->CurrentStageLevelState() == StageLevelStates::Flying) {
        // Mirrors the vertical speed and keeps the horizontal: (12, -8) becomes (12, 8).
        penguin->SetCharacterVelocity(penguin->CharacterVelocity() * Vector2(1, -1));
        GameManager::ChangeTimeScale(SaveTimeScale, SaveRampTime, {}, TimePriority::Swipe, true);
        GameManager::PlayVibration(VibrationType::TryAgain);
    }
    // Must come last, because it clears the penguin reference used above.
    ConsumableBooster::DiactivateInternal();
}

/// Unused, it just goes, without the jolt of a save.
void ConsumableShield::Level_OnStop() {
    // Set by hand, since Diactivate would call this class's DiactivateInternal and its bounce.
    isActive = false;
    SetIsBought(false);
    ConsumableBooster::DiactivateInternal();
}
