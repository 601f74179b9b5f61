#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "meta/roulette/RouletteRewardInfo.h"

/// The tables from which the roulette's slots are filled, and the granting of what was won. Whoever opens a chest
/// decides when there is a spin, and draws its prize in the same frame as it uses the chest up, so that one save holds
/// both: a prize owed when the game stops is paid at the next start. An empty table gives prizes of type None.
class RouletteManager final : public SingletonBehaviour<RouletteManager> {
public:
    /// That a spin shows a decoy next to the winner.
    float PercentsChanceFakeItem() const { return percentsChanceFakeItem; }
    const std::vector<RouletteRewardInfo>& CommonRewardInfos() const { return commonRewards; }
    const std::vector<RouletteRewardInfo>& FakeRewardInfos() const { return fakeRewards; }

    RouletteRewardInfo GenerateCommonReward() const;
    /// The first decoy's weight counts for one less.
    RouletteRewardInfo GenerateFakeReward() const;
    /// The winner: the prize that is set for this number of matches played, or else a common one.
    RouletteRewardInfo GenerateRewardBySesion() const;
    bool IsRewardForSessionAvailable() const { return FindStartReward() != nullptr; }

    static void OpenReward(const RouletteRewardInfo& winnerInfo);

    /// Draws the winner of the next spin and stores it as owed. One owed already is paid first.
    static RouletteRewardInfo OwePrize();
    /// The winner of the spin under way, if one is owed.
    static std::optional<RouletteRewardInfo> OwedPrize();
    /// Pays what is owed, if anything, and marks it paid in the same save.
    static void PayOwedPrize();

private:
    struct RouletteStartRewardInfo {
        int sessionNumber = 0;  ///< Matches played.
        RouletteRewardInfo rewardInfo;

        RECORD(RouletteStartRewardInfo, sessionNumber, rewardInfo)
    };

    void Awake() override;
    const RouletteRewardInfo* FindStartReward() const;

    std::vector<RouletteRewardInfo> commonRewards;
    std::vector<RouletteRewardInfo> fakeRewards;
    std::vector<RouletteStartRewardInfo> tutorialRewards;
    float percentsChanceFakeItem = 0;

    COMPONENT(RouletteManager, Component, commonRewards, fakeRewards, tutorialRewards, percentsChanceFakeItem)
};
