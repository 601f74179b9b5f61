/*
 * Traces the start of a stage and each match state entered; the stage tests wait for and count
 * these exact lines.
 */
#include "harness/Trace.h"
#include "levels/StageLevel.h"
#include "levels/match/StageLevelStateMachineState.h"

namespace {

const Registered<TraceListener> match({[] {
    StageLevel::OnStageStart.Add([](const StageLevelInfo& stage) { Trace::Write("stage {}", stage.levelID); });
    StageLevelStateMachineState::OnLevelStateEnter.Add(
        [](StageLevelStates state) { Trace::Write("state {}", EnumName(state)); });
}});

}  // namespace
