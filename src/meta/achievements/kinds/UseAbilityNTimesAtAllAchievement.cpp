/*
 * Checks the lifetime total at each use of an ability; ReachAt pays only at the exact number.
 */
#include "meta/achievements/kinds/UseAbilityNTimesAtAllAchievement.h"

#include "flight/aiming/AbilityBase.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(UseAbilityNTimesAtAllAchievement)

void UseAbilityNTimesAtAllAchievement::OnEnable() {
    Listen(AbilityBase::OnAbilityUsed, [this] { ReachAt(StatisticsManager::TotalAbilityUsings); });
}
