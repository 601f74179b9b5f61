/*
 * Groups the values of one bounce into a record and declares the component that plays them.
 */
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Scene.h"

class TweenScale;

struct BouncingObjectSettings {
    Curve curva = Curve::Linear();
    // Both scales default to 1, so untouched settings change no size.
    Vector3 beginScale{1};
    Vector3 endScale{1};
    float duration = 0;

    RECORD(BouncingObjectSettings, curva, beginScale, endScale, duration)
};

/// Squashes a picture and lets it spring back.
class BouncingObject final : public Component {
public:
    void StartBounce(const BouncingObjectSettings& settings);

private:
    Ref<TweenScale> tweenScale;

    COMPONENT(BouncingObject, Component, tweenScale)
};
