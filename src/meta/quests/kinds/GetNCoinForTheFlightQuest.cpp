/*
 * Registers a quest that adds no behaviour to its cumulative base.
 */
#include "meta/quests/kinds/GetNCoinForTheFlightQuest.h"

REGISTER(GetNCoinForTheFlightQuest)
