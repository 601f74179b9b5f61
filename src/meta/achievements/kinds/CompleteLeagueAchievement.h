/*
 * Declares an achievement bound to a league by its key.
 */
#pragma once

#include "meta/achievements/AchievementBase.h"

struct League;

/// Reached together with one league.
class CompleteLeagueAchievement final : public AchievementBase {
    void OnEnable() override;
    void LeagueManager_OnReachLeague(const League& league);

    // Must equal the league's own leagueKey exactly.
    std::string leagueKey;

    COMPONENT(CompleteLeagueAchievement, AchievementBase, leagueKey)
};
