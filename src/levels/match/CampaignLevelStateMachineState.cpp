/*
 * Holds only the registration; the state's behaviour is in the headers.
 */
#include "levels/match/CampaignLevelStateMachineState.h"

REGISTER(CampaignLevelStateMachineState)
