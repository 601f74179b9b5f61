#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

class SceneObject;

/// The colliders that come with a sprite, in its pixels around its pivot.
struct vx2dColliderData {
    enum class PhysicsEngine {
        Physics3D,  ///< For touches.
        Physics2D,  ///< For the simulation.
    };
    NESTED_ENUM(PhysicsEngine, Physics3D, Physics2D)

    /// Reshapes the object's colliders, adds those that it lacks and disables those left over. A point lands on
    /// `origin + point * scale`.
    void ApplyTo(SceneObject& object, Vector2 origin, Vector2 scale) const;

    PhysicsEngine physicsEngine = PhysicsEngine::Physics2D;  ///< Of the box. Outlines are always simulated.
    std::optional<Rect> box;
    std::vector<std::vector<Vector2>> polygonCollider2D;
    std::vector<std::vector<Vector2>> edgeCollider2D;

    RECORD(vx2dColliderData, physicsEngine, box, polygonCollider2D, edgeCollider2D)
};
