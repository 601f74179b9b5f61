#pragma once

#include "engine/core/Math.h"

/// The two ends of a segment.
struct Line {
    Vector2 posA;
    Vector2 posB;
};
