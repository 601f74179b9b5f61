/*
 * Records a handle's kind and shows it by swapping shared materials.
 */
#include "levels/authoring/DrawPoint.h"

REGISTER(DrawPoint)

void DrawPoint::SetDrawPointType(DrawPointType value) {
    drawPointType = value;
    meshRenderer->SetSharedMaterial(value == DrawPointType::Inner ? innerMaterial : outerMaterial);
}
