/*
 * Walks the player up the ladder and keeps one stored flag per league. Awake picks the first
 * league whose flag is unset, and each completed stage is then compared with that league's stage
 * alone. A match stores the flag, sends the analytics, moves on to the next league and only then
 * tells the listeners. CreatePlayer stands apart and turns a line of text into a leaderboard
 * entry.
 */
#include "meta/leagues/LeagueManager.h"

#include "engine/core/Text.h"
#include "frame/app/CustomDebug.h"
#include "frame/data/CSVReader.h"
#include "levels/StageLevel.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(LeagueManager)

namespace {

const StoredFamily<bool> ReachFlags =
    StoredFamily<bool>::Named("is_league_reach_{}", StoredRule::Flag(), LeagueKeys::All());

Stored<bool> ReachFlag(const League& league) {
    return ReachFlags[league.leagueKey];
}

}  // namespace

bool LeagueManager::IsLeagueReach(const League& league) {
    return ReachFlag(league);
}

void LeagueManager::SetLeagueReach(const League& league, bool isReach) {
    ReachFlag(league) = isReach;

    StatisticsManager::SendAnalytics(EngineAnalitics::LEAGUE_REACHED,
                                     {{ParametersKeys::LEAGUE_TYPE, league.leagueKey},
                                      {ParametersKeys::MATCH_COUNT, StatisticsManager::MatchCount()},
                                      {ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()}});
}

std::optional<LeaderboardInfo> LeagueManager::CreatePlayer(std::string_view playerDescription) {
    const std::vector<std::string> fields = CSVReader::SplitCsvLine(playerDescription);
    // The size is tested before any field is read, so a short line leaves the score empty and the
    // next test stops before it can index past the end. "Ann,120,US,x" gives Ann, US and 120.
    const std::optional<int> score = fields.size() >= 4 ? ParseNumber<int>(Trimmed(fields[1])) : std::nullopt;
    if (!score || fields[0].empty() || fields[2].empty() || fields[3].empty()) {
        CustomDebug::LogError("CreatePlayer ERROR!!!");
        return std::nullopt;
    }

    LeaderboardInfo player;
    player.nickname = fields[0];
    player.countryCode = fields[2];
    player.value = ScoreRequestInfo{static_cast<float>(*score), fields[2]};
    return player;
}

void LeagueManager::Awake() {
    SingletonBehaviour::Awake();
    // Takes list order, while later steps look for leagueIndex + 1, so the list must be sorted by
    // an index that rises by one.
    const auto first = std::ranges::find_if_not(leagues, IsLeagueReach);
    currentLeague = first == leagues.end() ? nullptr : &*first;
}

void LeagueManager::OnEnable() {
    Listen(StageLevel::OnStageComplete, &LeagueManager::StageLevel_OnStageComplete);
}

void LeagueManager::StageLevel_OnStageComplete(const StageLevelInfo& info) {
    if (!currentLeague || info.levelID != currentLeague->levelID) return;

    // Refers to the league itself, not to currentLeague, so it still names the league just reached
    // after the pointer moves on.
    const League& reached = *currentLeague;
    SetLeagueReach(reached, true);
    const auto next = std::ranges::find(leagues, reached.leagueIndex + 1, &League::leagueIndex);
    currentLeague = next == leagues.end() ? nullptr : &*next;
    OnReachLeague(reached);
}
