/*
 * Tints the pointer's sprite with one of two configured colours.
 */
#include "gui/widgets/GUIPointer.h"

#include "gui/toolkit/vx2dSprite.h"

REGISTER(GUIPointer)

void GUIPointer::SetState(bool isActive) {
    pointerSprite->SetColor(isActive ? activeColor : inactiveColor);
}
