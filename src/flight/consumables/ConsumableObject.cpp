/*
 * Keeps the saved count of one consumable type and its unsaved active and armed flags. Changes to
 * the count go through StoredCount and announce themselves after settling. Activate and Diactivate
 * guard the virtual hooks, so a subclass sees them in strict alternation as long as it leaves
 * isActive alone.
 */
#include "flight/consumables/ConsumableObject.h"

#include <algorithm>

#include "flight/consumables/ConsumableInfo.h"
#include "frame/data/Settlement.h"
#include "shop/ShopManager.h"

REGISTER(ConsumableObject)

void ConsumableObject::Initialize() {
    cachedConsumableInfo = ShopManager::FindConsumable(consumablesType);
}

Stored<int> ConsumableObject::StoredCount() const {
    return counts.Of(EnumName(consumablesType), StartingCount());
}

void ConsumableObject::SetCount(int value, const Settling&) {
    StoredCount() = value;
    AfterSettling(Bind(this, [this] { OnChangeCount(*this); }));
}

void ConsumableObject::AddCount(int amount, const Settling&) {
    StoredCount() += amount;
    AfterSettling(Bind(this, [this] { OnChangeCount(*this); }));
}

void ConsumableObject::TakeOne() {
    // With 3 left this stores 2; with 0 left, max(-1, 0) stores 0 again.
    StoredCount() = std::max(Count() - 1, 0);
    AfterSettling(Bind(this, [this] { OnChangeCount(*this); }));
}

bool ConsumableObject::Activate() {
    if (isActive) return false;
    OnUsedConsumableObject(*this);
    isActive = true;
    ActivateInternal();
    return true;
}

void ConsumableObject::Diactivate() {
    if (!isActive) return;
    // Cleared before the hook runs, so a nested call to Diactivate returns at once.
    isActive = false;
    isBought = false;
    DiactivateInternal();
}

void ConsumableObject::UpdateConsumable(float deltaTime) {
    if (isActive) UpdateInternal(deltaTime);
}
