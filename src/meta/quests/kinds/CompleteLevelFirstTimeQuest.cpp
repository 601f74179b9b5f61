/*
 * Counts a stage win only if at most one match was played since the stage was recorded at its
 * start. The start handler stores the stage and the match count, and the completion handler
 * compares against them.
 */
#include "meta/quests/kinds/CompleteLevelFirstTimeQuest.h"

#include "levels/StageLevel.h"
#include "levels/StageLevelInfo.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(CompleteLevelFirstTimeQuest)

namespace {

const Stored<std::string> CachedStageLevelID{"cached_stage_level_id", StoredRule::Text()};

/// No more than have been played since.
const Stored<int> StoredMatchCount{"cached_match_count",
                                   StoredRule::Level([] { return StatisticsManager::MatchCount(); })};

/// The matches played before that stage was first started.
Stored<int> CachedMatchCount() {
    // With no count stored, the current total stands in, which gives a difference of zero.
    return StoredMatchCount.Or(StatisticsManager::MatchCount());
}

}  // namespace

void CompleteLevelFirstTimeQuest::OnEnable() {
    Listen(StageLevel::OnStageStart, &CompleteLevelFirstTimeQuest::StageLevel_OnStageStart);
    Listen(StageLevel::OnStageComplete, &CompleteLevelFirstTimeQuest::StageLevel_OnStageComplete);
}

void CompleteLevelFirstTimeQuest::StageLevel_OnStageStart(const StageLevelInfo& info) {
    // Restarting the recorded stage keeps the first count. Started at 10, a win that makes it 11
    // counts; a loss and then a win make it 12, a difference of 2, which does not.
    if (!IsInProgress() || CachedStageLevelID.Get() == info.levelID) return;
    CachedStageLevelID = info.levelID;
    CachedMatchCount() = StatisticsManager::MatchCount();
}

void CompleteLevelFirstTimeQuest::StageLevel_OnStageComplete(const StageLevelInfo& info) {
    // The winning match has been counted already.
    if (CachedStageLevelID.Get() == info.levelID && StatisticsManager::MatchCount() - CachedMatchCount() <= 1)
        Advance();
}
