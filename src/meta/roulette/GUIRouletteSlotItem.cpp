/*
 * Registers the component; its accessors are inline in the header.
 */
#include "meta/roulette/GUIRouletteSlotItem.h"

#include "engine/animation/SkeletonAnimation.h"

REGISTER(GUIRouletteSlotItem)
