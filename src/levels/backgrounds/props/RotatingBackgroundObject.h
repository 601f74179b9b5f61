#pragma once

#include "engine/scene/Scene.h"

enum class RotatingAxis { AxisX, AxisY, AxisZ };
ENUM(RotatingAxis, AxisX, AxisY, AxisZ)

/// A prop that turns steadily about an axis of the world.
class RotatingBackgroundObject final : public Component {
    void Update() override;

    bool isNeedRotate = false;
    float rotateSpeed = 0;  ///< Degrees a second.
    RotatingAxis rotateAxis = RotatingAxis::AxisY;

    COMPONENT(RotatingBackgroundObject, Component, isNeedRotate, rotateSpeed, rotateAxis)
};
