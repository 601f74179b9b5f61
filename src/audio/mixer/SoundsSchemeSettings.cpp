/*
 * Registers the two settings types; neither needs code beyond its declaration.
 */
#include "audio/mixer/SoundsSchemeSettings.h"

REGISTER(SoundsSchemeSettings)
REGISTER(SoundsSettings)
