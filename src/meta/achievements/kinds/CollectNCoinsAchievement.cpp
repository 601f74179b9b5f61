#include "meta/achievements/kinds/CollectNCoinsAchievement.h"

#include "meta/statistics/StatisticsManager.h"

REGISTER(CollectNCoinsAchievement)

void CollectNCoinsAchievement::OnEnable() {
    // The wallet as it was before the gain: the coins that reach the sum are not counted until the next gain.
    Listen(StatisticsManager::OnAddCoins, [this](int amount) {
        if (!IsReached() && StatisticsManager::Coins() - amount >= RequiredValue()) ReachAchievement();
    });
}
