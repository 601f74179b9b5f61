/*
 * Finds consumables by type, activates them and passes the frame time on to them. Activated
 * objects stay in activeConsumables after they have ended, where their ticks do nothing, until a
 * game restart clears them out. Initialize has to run first, as it prepares each object and
 * collects those that are ticked without activation.
 */
#include "flight/consumables/ConsumablesManager.h"

#include "engine/core/Text.h"
#include "frame/app/GameManager.h"
#include "levels/LevelsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

REGISTER(ConsumablesManager)

using namespace AnalyticsKeys;

void ConsumablesManager::OnEnable() {
    Listen(GameManager::OnGameRestart, &ConsumablesManager::GameManager_OnGameRestart);
}

void ConsumablesManager::Initialize() {
    for (const Ref<ConsumableObject>& consumable : consumableObjects) {
        consumable->Initialize();
        // Being listed does not make an object active: UpdateConsumable still checks the flag,
        // which hearts set in their own Initialize.
        if (consumable->IsAlwaysExist()) alwaysExistConsumable.push_back(consumable);
    }
}

void ConsumablesManager::UpdateManager(float deltaTime) {
    for (const Ref<ConsumableObject>& consumable : alwaysExistConsumable) consumable->UpdateConsumable(deltaTime);
    // Goes by index, so that an activation during an update may append to the list without
    // invalidating the loop.
    for (std::size_t i = 0; i < activeConsumables.size(); ++i) activeConsumables[i]->UpdateConsumable(deltaTime);
}

ConsumableObject* ConsumablesManager::Find(ConsumablesType consumablesType) const {
    const auto found = std::ranges::find(consumableObjects, consumablesType, &ConsumableObject::GetConsumablesType);
    return found == consumableObjects.end() ? nullptr : found->Get();
}

bool ConsumablesManager::AddToActivationList(ConsumablesType consumablesType) {
    ConsumableObject* consumable = Find(consumablesType);
    // A refused activation adds no entry and sends no analytics.
    if (!consumable || !consumable->Activate()) return false;

    activeConsumables.emplace_back(consumable);
    StatisticsManager::SendAnalytics(EngineAnalitics::BOOSTER_USE,
                                     {{ParametersKeys::LEVEL_NM, LevelsManager::CurrentStageLevelID().Get()},
                                      {ParametersKeys::MATCH_COUNT, StatisticsManager::MatchCount()},
                                      {ParametersKeys::CONTENT_TYPE, ToText(consumablesType)}});
    return true;
}

void ConsumablesManager::GameManager_OnGameRestart() {
    // Runs backwards, so erasing entry i shifts only entries that were already visited.
    for (auto i = std::ssize(activeConsumables) - 1; i >= 0; --i) {
        if (activeConsumables[i]->IsAlwaysExist()) continue;
        activeConsumables[i]->Diactivate();
        activeConsumables.erase(activeConsumables.begin() + i);
    }
}
