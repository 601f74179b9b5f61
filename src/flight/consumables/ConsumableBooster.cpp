/*
 * Carries a booster through one flight. Purchases raise the stored count; a launch turns an armed
 * booster into an active one by way of ConsumablesManager, and takes one from the count.
 * Activation attaches the aura to the current level's penguin, and deactivation destroys it and
 * lets go of both references.
 */
#include "flight/consumables/ConsumableBooster.h"

#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/consumables/ConsumableInfo.h"
#include "flight/consumables/ConsumablesManager.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/ParticleSystemManager.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"

REGISTER(ConsumableBooster)

void ConsumableBooster::OnEnable() {
    Listen(FlyingPenguinCharacter::OnCharacterLaunched, &ConsumableBooster::FlyingPenguinCharacter_OnCharacterLaunched);
    Listen(Level::OnStop, &ConsumableBooster::Level_OnStop);
    Listen(ConsumableInfo::OnConsumableBuy, [this](const ConsumableInfo& item, const Settling& settling) {
        // Each booster hears of every purchase, so it must pick out its own type.
        if (item.GetConsumablesType() == GetConsumablesType()) AddCount(1, settling);
    });
}

void ConsumableBooster::FlyingPenguinCharacter_OnCharacterLaunched() {
    if (!IsBought()) return;
    ConsumablesManager::Instance()->AddToActivationList(GetConsumablesType());
    SetIsBought(false);
    TakeOne();
}

void ConsumableBooster::ActivateInternal() {
    penguin = LevelsManager::CurrentLevel()->GetFlyingPenguinCharacter();
    aura = ParticleSystemManager::Instance()->CreateSystem(AuraName(), &penguin->GetTransform());
}

void ConsumableBooster::DiactivateInternal() {
    if (aura) Destroy(aura->GetObject());
    aura = nullptr;
    penguin = nullptr;
}
