/*
 * Holds only the registration; the state's behaviour is in the headers.
 */
#include "levels/match/StageLevelStateMachineState.h"

REGISTER(StageLevelStateMachineState)
