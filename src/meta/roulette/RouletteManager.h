#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "meta/roulette/RouletteRewardInfo.h"

/// The tables from which the roulette's slots are filled, and the granting of what was won. It stores nothing: whoever
/// opens a chest decides when there is a spin. An empty table gives prizes of type None.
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

private:
    struct RouletteStartRewardInfo {
        int sessionNumber = 0;  ///< Matches played.
        RouletteRewardInfo rewardInfo;

        RECORD(RouletteStartRewardInfo, sessionNumber, rewardInfo)
    };

    const RouletteRewardInfo* FindStartReward() const;

    std::vector<RouletteRewardInfo> commonRewards;
    std::vector<RouletteRewardInfo> fakeRewards;
    std::vector<RouletteStartRewardInfo> tutorialRewards;
    float percentsChanceFakeItem = 0;

    COMPONENT(RouletteManager, Component, commonRewards, fakeRewards, tutorialRewards, percentsChanceFakeItem)
};
