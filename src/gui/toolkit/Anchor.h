/*
 * Builds the rectangle of a given size that has the chosen anchor point at the origin.
 */
#pragma once

#include "engine/core/Math.h"

/// Which point of a rectangle lies on its object's origin.
enum class Anchor {
    LowerLeft,
    LowerCenter,
    LowerRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    UpperLeft,
    UpperCenter,
    UpperRight,
};
ENUM(Anchor, LowerLeft, LowerCenter, LowerRight, MiddleLeft, MiddleCenter, MiddleRight, UpperLeft, UpperCenter,
     UpperRight)

inline Rect AnchoredRect(Anchor anchor, Vector2 size) {
    // Relies on the enum's order, rows of three from the bottom: UpperRight is 8, so column 2, row
    // 2, and a size of {100, 40} starts at {-100, -40}.
    const int index = static_cast<int>(anchor);
    const Vector2 corner = Vector2(index % 3, index / 3) * size * -0.5f;
    return {corner.x, corner.y, size.x, size.y};
}
