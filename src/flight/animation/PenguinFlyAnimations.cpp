/*
 * Registers both flight states, which take their behaviour from SimpleAnimationState.
 */
#include "flight/animation/PenguinFlyAnimations.h"

#include "flight/animation/AnimatorHandler.h"

REGISTER(PenguinFlyAnimations)
REGISTER(PenguinPeakFlyAnimations)
