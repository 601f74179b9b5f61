#pragma once

#include "levels/match/LevelStateBehaviour.h"
#include "levels/match/StageLevelStates.h"

using ResetStageParameterInfo = ResetParameterInfo;

/// A state of a stage's match. Its OnLevelStateEnter is how the rest of the game learns the phase of play.
class StageLevelStateMachineState final : public LevelStateBehaviour<StageLevelStates> {
    StageLevelStates ReportedState() const override { return stageLevelStates; }
    const std::vector<ResetParameterInfo>& ResetOnExit() const override { return resetStageParameterInfos; }

    StageLevelStates stageLevelStates = StageLevelStates::None;
    std::vector<ResetStageParameterInfo> resetStageParameterInfos;

    FIELDS(StageLevelStateMachineState, StateBehaviour, stageLevelStates, resetStageParameterInfos)
};
