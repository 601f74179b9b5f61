/*
 * Registers the plain form of the accumulating achievement; the template holds its behaviour.
 */
#include "meta/achievements/AccumulateAchievement.h"

REGISTER(AccumulateAchievement)
