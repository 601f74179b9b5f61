/*
 * Declares a leaderboard row that shows a league through the name label it inherits from the
 * player's row.
 */
#pragma once

#include "meta/leaderboard/GUIPlayerGameCenterCell.h"
#include "meta/leagues/League.h"

class LeaderboardScrollView;

/// The row at which a league begins: its cup and its name.
class GUILeagueThresholdCell final : public GUIPlayerGameCenterCell {
public:
    void Initialize(LeaderboardScrollView& view, const League& league);
    void Shutdown() override;

    const League& CachedLeague() const { return cachedLeague; }
    bool IsFreeScrolling() const { return isFreeScrolling; }
    void SetIsFreeScrolling(bool value) { isFreeScrolling = value; }

private:
    Ref<vx2dSprite> cupSprite;

    // Null until Initialize, and needed again by Shutdown.
    Ref<LeaderboardScrollView> leaderboardScrollView;
    // A copy, so the caller's league need not outlive the call.
    League cachedLeague;
    // Kept for callers; the row itself does not act on it.
    bool isFreeScrolling = false;

    COMPONENT(GUILeagueThresholdCell, GUIPlayerGameCenterCell, cupSprite)
};
