#pragma once

#include "engine/scene/Scene.h"

/// A prop that drifts sideways and back.
class MovingBackgroundObject final : public Component {
public:
    void InitializeMovingSettings();

private:
    void Start() override;
    void Update() override;

    bool isNeedMoving = false;
    float movingOffset = 0.5f;  ///< To the right.
    float movingDuration = 10;  ///< Of one way.

    float movingStep = 0;
    float currentMovingDuration = 0;  ///< The time left on this way.

    COMPONENT(MovingBackgroundObject, Component, isNeedMoving, movingOffset, movingDuration)
};
