#include "flight/consumables/ConsumableObject.h"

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

void ConsumableObject::SetCount(int value) {
    StoreCount(value);
}

void ConsumableObject::AddCount(int amount) {
    if (amount > 0) RequireSettlement("a consumable given");
    StoredCount() += amount;
    AfterSettling(Bind(this, [this] { OnChangeCount(*this); }));
}

void ConsumableObject::StoreCount(int value) {
    if (value > Count()) RequireSettlement("a consumable given");
    StoredCount() = value;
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
    isActive = false;
    isBought = false;
    DiactivateInternal();
}

void ConsumableObject::UpdateConsumable(float deltaTime) {
    if (isActive) UpdateInternal(deltaTime);
}
