#pragma once

#include "engine/scene/Transform.h"

/// The arithmetic with which meshes put their vertices on whole units.
namespace VX2D_RoundShiftExtentions {

template <class Vector>
Vector FloorVector(Vector vector) {
    return glm::floor(vector);
}

/// Halves go to the even neighbour.
inline Vector3 RoundVector(Vector3 vector) {
    return glm::roundEven(vector);
}

/// The sum of the fractions in the local positions from here up to the root.
inline Vector2 RoundShift(const Transform& transform, bool useSelfShift) {
    Vector2 shift;
    for (const Transform* step = useSelfShift ? &transform : transform.Parent(); step; step = step->Parent()) {
        shift += glm::fract(Vector2(step->LocalPosition()));
    }
    return shift;
}

}  // namespace VX2D_RoundShiftExtentions
