/*
 * Scales an object's transform, sprite, mask or collider through SizeHelper, by the factors stored
 * in the component. Init and ForceInit both end in the virtual UpdateSize and share the `start`
 * flag. The sprite, mask and collider kinds also call PositionSetter's version, which scales the
 * position by its own factor.
 */
#include "gui/core/SizeSetter.h"

#include "engine/physics/BoxCollider.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dUIMask.h"

REGISTER(SizeSetter)
REGISTER(ScaleSetter)
REGISTER(PositionSetter)
REGISTER(SpriteSetter)
REGISTER(MaskSetter)
REGISTER(ColliderSetter)

void SizeSetter::Init() {
    // SizeHelper multiplies current values, so a second run would compound: 10 at factor 2 becomes
    // 20, then 40.
    if (std::exchange(start, true)) return;
    UpdateSize();
    if (destroyAfterInit) Destroy(*this);
}

// Ignores the flag but sets it, so a later Init does nothing.
void SizeSetter::ForceInit() {
    UpdateSize();
    start = true;
}

void ScaleSetter::UpdateSize() {
    SizeHelper::RecalculateScale(&GetTransform(), scaleFactorType, roundFloatPreference);
}

void PositionSetter::UpdateSize() {
    SizeHelper::RecalculatePosition(&GetTransform(), positionFactorType, roundFloatPreference);
}

void SpriteSetter::UpdateSize() {
    SizeHelper::RecalculateSizeSprite(GetComponent<vx2dBaseSprite>(), spriteFactorType, Fit::DontFit,
                                      roundFloatPreference);
    PositionSetter::UpdateSize();
}

void MaskSetter::UpdateSize() {
    SizeHelper::RecalculateMask(GetComponent<vx2dUIMask>(), maskFactorType, roundFloatPreference);
    PositionSetter::UpdateSize();
}

void ColliderSetter::UpdateSize() {
    SizeHelper::RecalculateCollider(GetComponent<BoxCollider>(), colliderFactorType, colliderFitType,
                                    roundFloatPreference);
    PositionSetter::UpdateSize();
}
