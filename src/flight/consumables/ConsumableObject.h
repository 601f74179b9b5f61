#pragma once

#include "engine/scene/Scene.h"
#include "flight/consumables/ConsumablesType.h"
#include "frame/data/Stored.h"

class ConsumableInfo;
class Settling;

/// Something that the player owns a number of and spends: hearts and boosters. The number is saved; being armed or
/// active is not.
class ConsumableObject : public Component {
public:
    static inline Event<ConsumableObject&> OnChangeCount;
    /// Just before it becomes active.
    static inline Event<ConsumableObject&> OnUsedConsumableObject;

    virtual void Initialize();

    int Count() const { return StoredCount(); }
    /// Stops at 0. Within a settlement, since it may give more than there is.
    void SetCount(int value, const Settling& settling);
    /// Stops at 0 and at the top of the range, where a save may have taken the count. Given within a settlement;
    /// OnChangeCount is raised once it is saved.
    void AddCount(int amount, const Settling& settling);
    /// One fewer, and none below 0: spending needs no settlement.
    void TakeOne();
    bool IsAvailable() const { return Count() > 0; }

    /// Armed for the next throw.
    bool IsBought() const { return isBought; }
    void SetIsBought(bool value) { isBought = value; }

    bool IsActive() const { return isActive; }
    /// False when it was active already.
    bool Activate();
    /// Also disarms. Does nothing unless it is active.
    void Diactivate();
    /// Does nothing unless it is active.
    void UpdateConsumable(float deltaTime);

    ConsumablesType GetConsumablesType() const { return consumablesType; }
    bool IsAlwaysExist() const { return isAlwaysExist; }
    /// The shop's item of this type, from Initialize on.
    ConsumableInfo* CachedConsumableInfo() const { return cachedConsumableInfo.Get(); }

protected:
    virtual void ActivateInternal() {}
    virtual void DiactivateInternal() {}
    virtual void UpdateInternal(float /*deltaTime*/) {}

    /// What a new player owns.
    virtual int StartingCount() const { return 0; }

    bool isActive = false;

private:
    Stored<int> StoredCount() const;

    /// Under the type's name. A count below 0, which only a damaged save holds, reads as none.
    static inline const StoredFamily<int> counts =
        StoredFamily<int>::Over<ConsumablesType>("consumable_{}", StoredRule::Count());

    ConsumablesType consumablesType = ConsumablesType::None;
    bool isAlwaysExist = false;  ///< Ticked from the start of the game, without being activated.

    Ref<ConsumableInfo> cachedConsumableInfo;
    bool isBought = false;

    COMPONENT(ConsumableObject, Component, consumablesType, isAlwaysExist)
};
