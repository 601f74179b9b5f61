/*
 * Compares each league reached with the one it waits for.
 */
#include "meta/achievements/kinds/CompleteLeagueAchievement.h"

#include "meta/leagues/LeagueManager.h"

REGISTER(CompleteLeagueAchievement)

void CompleteLeagueAchievement::OnEnable() {
    Listen(LeagueManager::OnReachLeague, &CompleteLeagueAchievement::LeagueManager_OnReachLeague);
}

void CompleteLeagueAchievement::LeagueManager_OnReachLeague(const League& league) {
    // IsReached keeps the same league from paying again when it is reached another time.
    if (league.leagueKey == leagueKey && !IsReached()) ReachAchievement();
}
