/*
 * Registers the marker component, which has no code of its own.
 */
#include "gui/core/GUILayoutUpdater.h"

REGISTER(GUILayoutUpdater)
