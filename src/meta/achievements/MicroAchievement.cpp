#include "meta/achievements/MicroAchievement.h"

#include "frame/data/Settlement.h"
#include "gui/core/LocalisationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(MicroAchievement)

namespace {

const PayingFlow TrophyFlow{"trophy"};

}  // namespace

Stored<int> MicroAchievement::AchievementLevel() const {
    return storedLevels.Within(EnumName(type), LevelCount());
}

// The level's table is known from the start, so that a check of the save reads a level by it before the
// achievement is first shown or reached.
void MicroAchievement::Awake() {
    AchievementLevel();
}

void MicroAchievement::ReachAchievement() {
    const Stored<int> level = AchievementLevel();
    // At its top there is nothing more to reach.
    if (level >= level.Rule().Highest()) return;
    const int reward = Reward();
    // The level that it has reached is its claim, so that each level pays once.
    if (!IsPaid(Settle({.flow = TrophyFlow,
                        .goods = [reward](const Settling& settling) { StatisticsManager::AddCoins(reward, settling); },
                        .claim = Claim::Counter(level, level)})))
        return;

    StatisticsManager::SendAnalytics(EngineAnalitics::ACHIEVEMENT_UNLOCKED,
                                     {{ParametersKeys::TYPE, EnumName(type)},
                                      {ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()}});
    OnReaching(*this);
}

std::string MicroAchievement::Localised(const std::string& key) {
    return LocalisationManager::LocalizedStringOrSource(key);
}
