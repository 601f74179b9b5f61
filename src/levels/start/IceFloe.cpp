/*
 * Registers the floe's class, whose code stands in its header.
 */
#include "levels/start/IceFloe.h"

REGISTER(IceFloe)
