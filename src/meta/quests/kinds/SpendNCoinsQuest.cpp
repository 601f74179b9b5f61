/*
 * Advances the quest by the amount reported each time coins are subtracted.
 */
#include "meta/quests/kinds/SpendNCoinsQuest.h"

#include "meta/statistics/StatisticsManager.h"

REGISTER(SpendNCoinsQuest)

void SpendNCoinsQuest::OnEnable() {
    Listen(StatisticsManager::OnSubCoins, [this](int coins) { Advance(static_cast<float>(coins)); });
}
