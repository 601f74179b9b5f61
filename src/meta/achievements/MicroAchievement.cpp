#include "meta/achievements/MicroAchievement.h"

#include "gui/core/LocalisationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(MicroAchievement)

Stored<int> MicroAchievement::AchievementLevel() const {
    return storedLevels.Within(EnumName(type), LevelCount());
}

// The level's table is known from the start, so that a check of the save reads a level by it before the
// achievement is first shown or reached.
void MicroAchievement::Awake() {
    AchievementLevel();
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
