/*
 * Registers the two abstract covers; their behaviour lives in derived classes.
 */
#include "gui/core/GUICovers.h"

REGISTER(GUIBusyCover)
REGISTER(GUIStoryCover)
