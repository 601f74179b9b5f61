/*
 * Moves along its pass by the share of the duration that has gone by, changing only the local x.
 */
#include "levels/backgrounds/tiles/Airplane.h"

#include "frame/util/TransformExtension.h"

REGISTER(Airplane)

void Airplane::Initialize() {
    FlyingObject::Initialize();
    timer = 0;
    GetTransform().SetLocalScale({isFlip ? -1 : 1, 1, 1});
    // Swapped ends make the same Lerp run from max to min.
    currentPass = isFlip ? MinMaxFloat{pass.max, pass.min} : pass;
}

void Airplane::UpdateFlyingObject(float deltaTime) {
    if (!IsActiveAndEnabled() || timer >= duration) return;
    timer += deltaTime;
    TransformExtension::SetLocalPositionX(GetTransform(), currentPass.Lerp(timer / duration));
}
