#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "meta/roulette/RouletteRewardInfo.h"

/// The tables from which the roulette's slots are filled, and the granting of what was won. Whoever opens a chest
/// decides when there is a spin, and settles the chest for the prize that the spin will show: a prize owed when the
/// game stops is paid at the next start. An empty table gives prizes of type None.
class PayingFlow;
class Settling;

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

    static void OpenReward(const RouletteRewardInfo& winnerInfo, const Settling& settling);

    /// Uses the chest up with `chest`, if given, and draws the winner of the next spin, owed for it, in a settlement
    /// of that flow. One owed already is paid first. Nothing if the settlement was undone, and then the player has been
    /// told and the chest is as it was.
    static std::optional<RouletteRewardInfo> OwePrize(const PayingFlow& flow, const std::function<void()>& chest = {});
    /// The winner of the spin under way, if one is owed.
    static std::optional<RouletteRewardInfo> OwedPrize();
    /// Pays what is owed, if anything.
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
