#pragma once

#include "engine/scene/Scene.h"
#include "frame/util/MinMaxValue.h"

/// Slides across its tile, then jumps back and starts again.
class FlyingObject : public Component {
public:
    /// Draws its pace.
    virtual void Initialize() { duration = moveDuration.RandomValue(); }
    virtual void UpdateFlyingObject(float deltaTime);

protected:
    MinMaxFloat moveDuration;
    MinMaxFloat pass;  ///< Its x at the start and at the end.

    float duration = 0;
    float timer = 0;

    COMPONENT(FlyingObject, Component, moveDuration, pass)
};
