#pragma once

#include "flight/consumables/ConsumableObject.h"
#include "frame/app/SingletonBehaviour.h"

/// Holds the hearts and the boosters, and ticks those that are active.
class ConsumablesManager final : public SingletonBehaviour<ConsumablesManager> {
public:
    void Initialize();
    /// With real time, also while the game is paused.
    void UpdateManager(float deltaTime);
    /// Activates a booster and reports its use. False when there is none of that type, or it is active already.
    bool AddToActivationList(ConsumablesType consumablesType);

    const std::vector<Ref<ConsumableObject>>& ConsumableObjects() const { return consumableObjects; }
    /// Null for a type without an object.
    ConsumableObject* Find(ConsumablesType consumablesType) const;

private:
    void OnEnable() override;

    void GameManager_OnGameRestart();

    std::vector<Ref<ConsumableObject>> consumableObjects;

    std::vector<Ref<ConsumableObject>> alwaysExistConsumable;
    std::vector<Ref<ConsumableObject>> activeConsumables;  ///< One entry for each activation.

    COMPONENT(ConsumablesManager, Component, consumableObjects)
};
