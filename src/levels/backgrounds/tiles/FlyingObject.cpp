/*
 * Loops a timer over the drawn duration and maps its fraction to a local x; without a positive
 * duration nothing moves.
 */
#include "levels/backgrounds/tiles/FlyingObject.h"

#include "frame/util/TransformExtension.h"

REGISTER(FlyingObject)

void FlyingObject::UpdateFlyingObject(float deltaTime) {
    if (!IsActiveAndEnabled() || duration <= 0) return;
    timer = Repeat(timer + deltaTime, duration);
    TransformExtension::SetLocalPositionX(GetTransform(), pass.Lerp(timer / duration));
}
