#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "meta/leaderboard/LeaderboardInfo.h"
#include "meta/leagues/League.h"

struct StageLevelInfo;

/// The ladder of leagues. They are reached strictly in turn: only the current one's stage counts.
class LeagueManager final : public SingletonBehaviour<LeagueManager> {
public:
    /// After it has been stored.
    static inline Event<const League&> OnReachLeague;

    const std::vector<League>& Leagues() const { return leagues; }
    /// The one to reach next; null at the top.
    const League* CurrentLeague() const { return currentLeague; }

    static bool IsLeagueReach(const League& league);
    /// Reports the league as reached, whatever the value.
    static void SetLeagueReach(const League& league, bool isReach);

    /// From "name,score,country,anything". Nothing, after an error, for any other line.
    static std::optional<LeaderboardInfo> CreatePlayer(std::string_view playerDescription);

private:
    void Awake() override;
    void OnEnable() override;
    void StageLevel_OnStageComplete(const StageLevelInfo& info);

    std::vector<League> leagues;
    const League* currentLeague = nullptr;  ///< Into `leagues`, which never changes.

    COMPONENT(LeagueManager, Component, leagues)
};
