/*
 * Registers the chest quest, whose counting is defined in the class itself.
 */
#include "meta/quests/kinds/ClaimNChestsInFlyQuest.h"

REGISTER(ClaimNChestsInFlyQuest)
