#include "meta/roulette/RouletteManager.h"

#include "engine/core/Random.h"
#include "flight/consumables/ConsumableInfo.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/GameManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/vibration/VibrationType.h"
#include "shop/ShopManager.h"

REGISTER(RouletteManager)

namespace {

/// Lays the weights end to end, and picks a point between `lowest` and their total.
std::optional<RouletteRewardInfo> Draw(std::span<const RouletteRewardInfo> table, float lowest) {
    float total = 0;
    for (const RouletteRewardInfo& reward : table) total += reward.weight;

    const float point = Random::Range(lowest, total);
    float reach = 0;
    for (const RouletteRewardInfo& reward : table) {
        reach += reward.weight;
        if (point <= reach) return reward;
    }
    return std::nullopt;
}

}  // namespace

RouletteRewardInfo RouletteManager::GenerateCommonReward() const {
    return Draw(commonRewards, 0).value_or(RouletteRewardInfo());
}

RouletteRewardInfo RouletteManager::GenerateFakeReward() const {
    if (const auto drawn = Draw(fakeRewards, 1)) return *drawn;
    CustomDebug::LogError("Wrong fake reward generating!");
    return {};
}

RouletteRewardInfo RouletteManager::GenerateRewardBySesion() const {
    const RouletteRewardInfo* fixed = FindStartReward();
    return fixed ? *fixed : GenerateCommonReward();
}

void RouletteManager::OpenReward(const RouletteRewardInfo& winnerInfo) {
    if (winnerInfo.IsCoins()) {
        StatisticsManager::AddCoins(winnerInfo.CoinsReward());
        GameManager::PlayVibration(VibrationType::NotificationSuccess);
    } else if (winnerInfo.IsShopItem()) {
        ShopManager::Buy(winnerInfo.GetConsumableInfo(), CurrencyType::Free);
    }
}

const RouletteRewardInfo* RouletteManager::FindStartReward() const {
    const auto found =
        std::ranges::find(tutorialRewards, StatisticsManager::MatchCount(), &RouletteStartRewardInfo::sessionNumber);
    return found == tutorialRewards.end() ? nullptr : &found->rewardInfo;
}
