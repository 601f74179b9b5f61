/*
 * Sends one MATCH_LOST event that pairs the given cause with the stage current at the moment of
 * the call, so call it before the stage changes.
 */
#include "flight/characters/DeathReport.h"

#include "levels/LevelsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

void ReportDeath(std::string deathType) {
    StatisticsManager::SendAnalytics(EngineAnalitics::MATCH_LOST,
                                     {{ParametersKeys::LEVEL_NM, LevelsManager::CurrentStageLevelID().Get()},
                                      {ParametersKeys::DEATH_TYPE, std::move(deathType)}});
}
