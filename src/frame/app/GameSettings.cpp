/*
 * Registers the GameSettings type with the engine.
 */
#include "frame/app/GameSettings.h"

REGISTER(GameSettings)
