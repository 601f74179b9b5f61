#pragma once

#include "engine/core/Math.h"

/// Mixes 2D and 3D vectors. A sum or difference has the type of its first operand.
namespace VectorExtension {

inline Vector2 ToVector2(Vector3 vector) {
    return {vector.x, vector.y};
}
inline Vector3 ToVector3(Vector2 vector) {
    return {vector.x, vector.y, 0};
}

inline Vector3 Add(Vector3 a, Vector2 b) {
    return a + ToVector3(b);
}
inline Vector2 Add(Vector2 a, Vector3 b) {
    return a + ToVector2(b);
}
inline Vector3 Sub(Vector3 a, Vector2 b) {
    return a - ToVector3(b);
}
inline Vector2 Sub(Vector2 a, Vector3 b) {
    return a - ToVector2(b);
}

}  // namespace VectorExtension
