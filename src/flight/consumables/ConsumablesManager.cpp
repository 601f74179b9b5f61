#include "flight/consumables/ConsumablesManager.h"

#include "engine/core/Text.h"
#include "frame/app/GameManager.h"
#include "levels/LevelsManager.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(ConsumablesManager)

void ConsumablesManager::OnEnable() {
    Listen(GameManager::OnGameRestart, &ConsumablesManager::GameManager_OnGameRestart);
}

void ConsumablesManager::Initialize() {
    for (const Ref<ConsumableObject>& consumable : consumableObjects) {
        consumable->Initialize();
        if (consumable->IsAlwaysExist()) alwaysExistConsumable.push_back(consumable);
    }
}

void ConsumablesManager::UpdateManager(float deltaTime) {
    for (const Ref<ConsumableObject>& consumable : alwaysExistConsumable) consumable->UpdateConsumable(deltaTime);
    for (std::size_t i = 0; i < activeConsumables.size(); ++i) activeConsumables[i]->UpdateConsumable(deltaTime);
}

ConsumableObject* ConsumablesManager::Find(ConsumablesType consumablesType) const {
    const auto found = std::ranges::find(consumableObjects, consumablesType, &ConsumableObject::GetConsumablesType);
    return found == consumableObjects.end() ? nullptr : found->Get();
}

bool ConsumablesManager::AddToActivationList(ConsumablesType consumablesType) {
    ConsumableObject* consumable = Find(consumablesType);
    if (!consumable || !consumable->Activate()) return false;

    activeConsumables.emplace_back(consumable);
    StatisticsManager::SendAnalytics("booster_use", {{"level_nm", LevelsManager::CurrentStageLevelID().Get()},
                                                     {"match_count", StatisticsManager::MatchCount()},
                                                     {"content_type", ToText(consumablesType)}});
    return true;
}

void ConsumablesManager::GameManager_OnGameRestart() {
    for (auto i = std::ssize(activeConsumables) - 1; i >= 0; --i) {
        if (activeConsumables[i]->IsAlwaysExist()) continue;
        activeConsumables[i]->Diactivate();
        activeConsumables.erase(activeConsumables.begin() + i);
    }
}
