/*
 * Holds only the registration of Canvas, whose accessors are inline.
 */
#include "engine/render/Canvas.h"

REGISTER(Canvas)
