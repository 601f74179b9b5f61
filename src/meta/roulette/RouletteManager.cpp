#include "meta/roulette/RouletteManager.h"

#include "engine/core/Random.h"
#include "flight/consumables/ConsumableInfo.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "frame/data/Stored.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/vibration/VibrationType.h"
#include "shop/ShopManager.h"

REGISTER(RouletteManager)

namespace {

/// The prize of a chest that has been used up and not yet paid for.
const Stored<RouletteRewardType> owedPrize{"roulette_prize", StoredRule::Choice()};
/// The prize that a spin owes, paid as the wheel stops or at the next start.
const PayingFlow WheelPrizeFlow{"wheel-prize"};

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

void RouletteManager::OpenReward(const RouletteRewardInfo& winnerInfo, const Settling& settling) {
    if (winnerInfo.IsCoins()) {
        StatisticsManager::AddCoins(winnerInfo.CoinsReward(), settling);
        GameManager::PlayVibration(VibrationType::NotificationSuccess);
    } else if (winnerInfo.IsShopItem()) {
        ShopManager::Buy(winnerInfo.GetConsumableInfo(), CurrencyType::Free);
    }
}

std::optional<RouletteRewardInfo> RouletteManager::OwePrize(const PayingFlow& flow,
                                                            const std::function<void()>& chest) {
    PayOwedPrize();
    RouletteRewardInfo prize;
    const Settled settled =
        Settle({.flow = flow,
                .price = chest ? Settlement::Step([&](const Settling&) { chest(); }) : Settlement::Step(),
                .goods =
                    [&](const Settling&) {
                        prize = Instance()->GenerateRewardBySesion();
                        owedPrize = prize.type;
                    },
                .claim = Claim::Nothing("the chest that pays for the spin is used up")});
    return IsPaid(settled) ? std::optional(prize) : std::nullopt;
}

std::optional<RouletteRewardInfo> RouletteManager::OwedPrize() {
    const RouletteRewardType type = owedPrize;
    if (type == RouletteRewardType::None) return std::nullopt;
    // As the tables have it, for its picture.
    const RouletteManager& manager = *Instance();
    for (const auto* table : {&manager.commonRewards, &manager.fakeRewards}) {
        const auto found = std::ranges::find(*table, type, &RouletteRewardInfo::type);
        if (found != table->end()) return *found;
    }
    for (const RouletteStartRewardInfo& start : manager.tutorialRewards) {
        if (start.rewardInfo.type == type) return start.rewardInfo;
    }
    return RouletteRewardInfo{.type = type};
}

void RouletteManager::PayOwedPrize() {
    const std::optional<RouletteRewardInfo> prize = OwedPrize();
    if (!prize) return;
    // Undone, it stays owed, and is paid at the next start.
    (void)Settle({.flow = WheelPrizeFlow,
                  .goods = [&](const Settling& settling) { OpenReward(*prize, settling); },
                  .claim = Claim::Once(owedPrize, RouletteRewardType::None)});
}

void RouletteManager::Awake() {
    SingletonBehaviour::Awake();
    // The game stopped during a spin, or before it: the chest is gone, so its prize is paid now.
    GameManager::OnGameLoaded.Add(this, [] { PayOwedPrize(); });
}

const RouletteRewardInfo* RouletteManager::FindStartReward() const {
    const auto found =
        std::ranges::find(tutorialRewards, StatisticsManager::MatchCount(), &RouletteStartRewardInfo::sessionNumber);
    return found == tutorialRewards.end() ? nullptr : &found->rewardInfo;
}
