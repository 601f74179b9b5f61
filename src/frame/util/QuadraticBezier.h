#pragma once

#include "engine/core/Math.h"

/// A cubic Bezier curve, whatever the name says.
namespace QuadraticBezier {

inline Vector3 CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float s = 1 - t;
    return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

}  // namespace QuadraticBezier
