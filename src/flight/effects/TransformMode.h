#pragma once

#include "engine/scene/Scene.h"

/// Whether a position and a rotation are meant in the world or in the parent's space.
enum class TransformMode { World, Local };
ENUM(TransformMode, World, Local)

inline void Place(Transform& transform, Vector3 position, Quaternion rotation, TransformMode mode) {
    if (mode == TransformMode::World) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    } else {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
    }
}
