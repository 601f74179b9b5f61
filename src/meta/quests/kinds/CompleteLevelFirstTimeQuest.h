#pragma once

#include "meta/quests/CumulativeQuest.h"

struct StageLevelInfo;

/// Win stages at the first match played on them.
class CompleteLevelFirstTimeQuest final : public CumulativeQuest {
    void OnEnable() override;
    void StageLevel_OnStageStart(const StageLevelInfo& info);
    void StageLevel_OnStageComplete(const StageLevelInfo& info);

    COMPONENT(CompleteLevelFirstTimeQuest, CumulativeQuest)
};
