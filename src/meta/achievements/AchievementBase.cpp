/*
 * Works out the pay from the shop's base value.
 */
#include "meta/achievements/AchievementBase.h"

#include "shop/ShopManager.h"

REGISTER(AchievementBase)

int AchievementBase::GetRewardValue(int) const {
    // The cast drops the fraction: 25 times 1.5 pays 37.
    return static_cast<int>(static_cast<float>(ShopManager::BaseValue()) * achievementInfo.rewardMultiplier);
}
