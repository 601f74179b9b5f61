#include "meta/achievements/MicroAchievement.h"

#include "gui/core/LocalisationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(MicroAchievement)

namespace {
constexpr auto LEVEL_KEY = "level_key";
}

Stored<int> MicroAchievement::AchievementLevel() const {
    return {EnumName(type) + LEVEL_KEY};
}

void MicroAchievement::ReachAchievement() {
    const int reward = Reward();
    // The level rises first: paying is itself an event that an achievement listens to.
    AchievementLevel() += 1;
    StatisticsManager::AddCoins(reward);

    StatisticsManager::SendAnalytics(EngineAnalitics::ACHIEVEMENT_UNLOCKED,
                                     {{ParametersKeys::TYPE, EnumName(type)},
                                      {ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()}});
    OnReaching(*this);
}

std::string MicroAchievement::Localised(const std::string& key) {
    return LocalisationManager::LocalizedStringOrSource(key);
}
