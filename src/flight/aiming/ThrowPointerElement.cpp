/*
 * Registers the dot component, whose one accessor lives in the header.
 */
#include "flight/aiming/ThrowPointerElement.h"

#include "gui/toolkit/vx2dSprite.h"

REGISTER(ThrowPointerElement)
