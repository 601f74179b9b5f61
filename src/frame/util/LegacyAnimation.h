#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Scene.h"

/// The simplest of animations, for props that need no skeleton: one curve turns the object, and one scales it.
class LegacyAnimation final : public Component {
public:
    void Play() { isPlaying = true; }
    /// Leaves the pose as it is; the next Play starts over.
    void Stop();
    /// Goes back to the first pose.
    void Rewind();
    void SetSpeed(float value) { speed = value; }
    bool IsPlaying() const { return isPlaying; }

private:
    void Animate() override;
    void Sample();

    Curve angle;  ///< Degrees over seconds. An empty curve leaves its property alone.
    Curve scale;
    float duration = 1;
    bool loop = false;
    float speed = 1;
    bool isPlaying = false;

    float time = 0;

    COMPONENT(LegacyAnimation, Component, angle, scale, duration, loop, speed, isPlaying)
};
