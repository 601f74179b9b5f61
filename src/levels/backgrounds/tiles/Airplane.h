#pragma once

#include "levels/backgrounds/tiles/FlyingObject.h"

/// Crosses its tile once, and stays at the far end.
class Airplane final : public FlyingObject {
public:
    void Initialize() override;
    void UpdateFlyingObject(float deltaTime) override;

private:
    bool isFlip = false;  ///< Mirrored, and flying the other way.

    MinMaxFloat currentPass;

    COMPONENT(Airplane, FlyingObject, isFlip)
};
