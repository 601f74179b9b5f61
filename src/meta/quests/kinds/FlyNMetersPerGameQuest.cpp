/*
 * Draws the quest as usual, then rounds its target up in steps of 50, so 120 becomes 150.
 */
#include "meta/quests/kinds/FlyNMetersPerGameQuest.h"

#include "frame/util/StuffUtility.h"

REGISTER(FlyNMetersPerGameQuest)

void FlyNMetersPerGameQuest::GenerateQuest() {
    CumulativeQuest::GenerateQuest();
    SetRequiredValueToComplete(StuffUtility::RoundUp(RequiredValueToComplete(), 50));
}
