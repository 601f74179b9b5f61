/*
 * Registers a marker component that has no data or behaviour of its own.
 */
#include "levels/backgrounds/tiles/CloudPoint.h"

REGISTER(CloudPoint)
