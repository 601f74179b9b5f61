#pragma once

#include "flight/consumables/ConsumableObject.h"

class FlyingPenguinCharacter;
class ParticleSystemHandler;

/// What the magnet and the shield share: armed in the menu, spent at the bear's throw, and worn by the penguin as an
/// aura until the level stops.
class ConsumableBooster : public ConsumableObject {
protected:
    void OnEnable() override;
    void ActivateInternal() override;
    void DiactivateInternal() override;

    virtual std::string_view AuraName() const = 0;
    virtual void Level_OnStop() { Diactivate(); }

    Ref<FlyingPenguinCharacter> penguin;  ///< While active.

private:
    void FlyingPenguinCharacter_OnCharacterLaunched();

    Ref<ParticleSystemHandler> aura;

    COMPONENT(ConsumableBooster, ConsumableObject)
};
