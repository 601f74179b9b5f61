/*
 * Registers the chunk component, whose behaviour is all in its header.
 */
#include "levels/backgrounds/tiles/BackgroundChunk.h"

REGISTER(BackgroundChunk)
