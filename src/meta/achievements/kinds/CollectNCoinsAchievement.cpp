#include "meta/achievements/kinds/CollectNCoinsAchievement.h"

#include "meta/statistics/StatisticsManager.h"

REGISTER(CollectNCoinsAchievement)

void CollectNCoinsAchievement::OnEnable() {
    Listen(StatisticsManager::OnAddCoins, [this] {
        if (!IsReached() && StatisticsManager::Coins() >= RequiredValue()) ReachAchievement();
    });
}
