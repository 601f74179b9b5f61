#include "flight/consumables/ConsumableObject.h"

#include "flight/consumables/ConsumableInfo.h"
#include "shop/ShopManager.h"

REGISTER(ConsumableObject)

void ConsumableObject::Initialize() {
    cachedConsumableInfo = ShopManager::FindConsumable(consumablesType);
}

Stored<int> ConsumableObject::StoredCount() const {
    return counts.Of(EnumName(consumablesType), StartingCount());
}

void ConsumableObject::SetCount(int value) {
    StoreCount(value);
}

void ConsumableObject::AddCount(int amount) {
    StoredCount() += amount;
    OnChangeCount(*this);
}

void ConsumableObject::StoreCount(int value) {
    StoredCount() = value;
    OnChangeCount(*this);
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
    isActive = false;
    isBought = false;
    DiactivateInternal();
}

void ConsumableObject::UpdateConsumable(float deltaTime) {
    if (isActive) UpdateInternal(deltaTime);
}
