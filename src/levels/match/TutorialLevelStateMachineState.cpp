/*
 * Registers the tutorial level's state class, whose behaviour stands in its header.
 */
#include "levels/match/TutorialLevelStateMachineState.h"

REGISTER(TutorialLevelStateMachineState)
