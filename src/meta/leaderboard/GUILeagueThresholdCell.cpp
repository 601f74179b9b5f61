/*
 * Fills a threshold row from its league and ties it to the scroll view, whose position event it
 * leaves at shutdown.
 */
#include "meta/leaderboard/GUILeagueThresholdCell.h"

#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/vx2dSprite.h"
#include "meta/leaderboard/LeaderboardScrollView.h"

REGISTER(GUILeagueThresholdCell)

void GUILeagueThresholdCell::Initialize(LeaderboardScrollView& view, const League& league) {
    leaderboardScrollView = &view;
    cachedLeague = league;
    SetName(LocalisationManager::LocalizedStringOrSource(league.leagueKey));
    cupSprite->SetSprite(league.cupSpriteNamePrefix);
}

void GUILeagueThresholdCell::Shutdown() {
    // A row that was never initialized has no view to leave.
    if (leaderboardScrollView) leaderboardScrollView->OnContentPositionChange.RemoveAll(this);
}
