#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

/// Tidies up curves that were drawn by hand.
namespace AnimationCurveExtention {

/// The nearest multiple of `step`; halves go to the even one.
inline float RoundTo(float value, float step) {
    return std::nearbyint(value / step) * step;
}

/// Pins the outer keys to the two times and rounds their values.
inline void RoundEdges(Curve& curve, float startTime, float endTime, float valueStep) {
    std::vector<Keyframe> keys = curve.Keys();
    if (keys.size() < 2) return;
    keys.front().time = startTime;
    keys.back().time = endTime;
    for (Keyframe* edge : {&keys.front(), &keys.back()}) edge->value = RoundTo(edge->value, valueStep);
    curve = Curve(keys);
}

}  // namespace AnimationCurveExtention
