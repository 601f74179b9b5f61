/*
 * Keeps a copy of the wheel entry it shows and tints its label between two colours.
 */
#include "services/age/AgePopupElement.h"

#include "gui/toolkit/vx2dTextMesh.h"

REGISTER(AgePopupElement)

void AgePopupElement::Initialize(const AgeNumberInfo& info) {
    currentAgeNumberInfo = info;
    textMesh->SetText(info.numberText);
}

void AgePopupElement::SetColor(float fill) {
    textMesh->SetColor(minMaxColor.Lerp(fill));
}
