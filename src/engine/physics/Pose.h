#pragma once

#include "engine/core/Math.h"

class Transform;

/// A position and an angle in the world's plane: all of a transform that the simulation sees.
struct Pose {
    Vector2 position;
    float angle = 0;  ///< Degrees, counter-clockwise.

    static Pose Of(const Transform& transform);
    static Pose LocalOf(const Transform& transform);

    bool operator==(const Pose&) const = default;

    /// These overlook the rounding of a trip through the parents' transforms.
    bool HasPositionOf(const Pose& other) const;
    bool HasAngleOf(const Pose& other) const;
};
