/*
 * Registers the base class of the start location's parts.
 */
#include "levels/start/StartLocationObject.h"

REGISTER(StartLocationObject)
