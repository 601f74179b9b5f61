/*
 * Clears the count of records at each restart.
 */
#include "meta/achievements/kinds/ReachNewTopNTimesAchievement.h"

#include "levels/Level.h"

REGISTER(ReachNewTopNTimesAchievement)

void ReachNewTopNTimesAchievement::OnEnable() {
    Listen(Level::OnRestart, [this] { countOfTops = 0; });
}
