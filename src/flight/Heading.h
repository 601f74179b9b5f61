#pragma once

#include <cmath>

#include "engine/core/Math.h"

// Arrows, throws and the flying penguin all point along their own y axis. A heading is their turn in degrees,
// counter-clockwise from straight up.

/// In [-180, 180]; 0 for the zero vector.
inline float HeadingOf(Vector2 direction) {
    return direction == Vector2(0) ? 0 : std::atan2(-direction.x, direction.y) * RadToDeg;
}

/// The unit vector.
inline Vector2 DirectionOf(float heading) {
    return Rotated({0, 1}, heading);
}
