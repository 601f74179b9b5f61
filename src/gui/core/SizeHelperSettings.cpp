/*
 * Holds only the registration; the fields and defaults stand in the header.
 */
#include "gui/core/SizeHelperSettings.h"

#include "engine/scene/Scene.h"

REGISTER(SizeHelperSettings)
