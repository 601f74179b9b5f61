#pragma once

#include "levels/backgrounds/tiles/FlyingObject.h"

class vx2dBaseSprite;

/// A drifting cloud that its tile tints.
class Cloud final : public FlyingObject {
public:
    void SetColor(Color32 color);

private:
    Ref<vx2dBaseSprite> cloudSprite;

    COMPONENT(Cloud, FlyingObject, cloudSprite)
};
