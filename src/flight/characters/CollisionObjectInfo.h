#pragma once

#include "engine/core/Math.h"

class Collider2D;

/// One contact of the penguin, for the length of the call that reports it. A trigger has no point and no normal.
struct CollisionObjectInfo {
    Collider2D* collider = nullptr;  ///< The one that was touched.
    Vector3 position{0};
    Vector3 normal{0};  ///< Points away from the collider.
};
