#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// While enabled, pulls the dynamic body on its object towards a point, like a damped spring of limited strength.
class TargetJoint final : public Component {
public:
    /// In the world.
    Vector2 Target() const { return target; }
    void SetTarget(Vector2 value);

    float MaxForce() const { return maxForce; }
    void SetMaxForce(float value) { maxForce = std::max(0.0f, value); }

    float Frequency() const { return frequency; }
    float DampingRatio() const { return dampingRatio; }

private:
    Vector2 target;
    float maxForce = 1000;
    float frequency = 5;     ///< Hertz.
    float dampingRatio = 1;  ///< At 1 the body just does not overshoot.

    COMPONENT(TargetJoint, Component, target, maxForce, frequency, dampingRatio)
};
