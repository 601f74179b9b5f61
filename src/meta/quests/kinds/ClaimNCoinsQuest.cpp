/*
 * Advances the quest by the number of coins each gain event reports.
 */
#include "meta/quests/kinds/ClaimNCoinsQuest.h"

#include "flight/obstacles/ObstacleCoin.h"

REGISTER(ClaimNCoinsQuest)

void ClaimNCoinsQuest::OnEnable() {
    Listen(ObstacleCoin::OnCoinGained, [this](int coins) { Advance(static_cast<float>(coins)); });
}
