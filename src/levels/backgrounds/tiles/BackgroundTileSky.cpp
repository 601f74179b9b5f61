/*
 * Registers the sky strip, which adds nothing to its base layer.
 */
#include "levels/backgrounds/tiles/BackgroundTileSky.h"

REGISTER(BackgroundTileSky)
