#include "flight/characters/DeathReport.h"

#include "levels/LevelsManager.h"
#include "meta/statistics/StatisticsManager.h"

void ReportDeath(std::string deathType) {
    StatisticsManager::SendAnalytics(
        "match_lost", {{"level_nm", LevelsManager::CurrentStageLevelID().Get()}, {"death_type", std::move(deathType)}});
}
