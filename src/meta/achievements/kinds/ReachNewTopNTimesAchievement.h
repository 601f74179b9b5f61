#pragma once

#include "meta/achievements/AchievementBase.h"

/// Reached by that many records between two restarts. Nothing in the game reports records to it, so none is shipped.
class ReachNewTopNTimesAchievement final : public AchievementBase {
public:
    void Level_OnNewTop() { ReachAt(++countOfTops); }

private:
    void OnEnable() override;

    int countOfTops = 0;

    COMPONENT(ReachNewTopNTimesAchievement, AchievementBase)
};
