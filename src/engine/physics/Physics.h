#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

class Collider2D;

/// The simulation as a whole: its switch, and questions about what lies where. Queries see the scene as it is at the
/// call, triggers included.
class Physics {
public:
    /// While off, no step runs: bodies stand still and keep their velocities.
    static void SetSimulating(bool value) { isSimulating = value; }
    static bool IsSimulating() { return isSimulating; }

    /// Each collider on those layers that reaches into the circle, once, oldest first.
    static std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, LayerMask layers = {});

    /// The foremost collider on those layers that covers the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, LayerMask layers = {});

private:
    static inline bool isSimulating = true;
};
