#pragma once

#include <vector>

#include "engine/core/Math.h"

/// The current stage as a player sees it: where things are, what they do to a penguin, and where their rhythm is about
/// to take them. When a gun will next fire, it does not know.
struct Course {
    /// The future comes in this many steps. For flying, they are of this length.
    static constexpr int Steps = 66;
    static constexpr float Step = 1.0f / 60;

    enum class Surface { Wall, Deadly, Muzzle, Slime, Snow, Trampoline };

    /// A line with a thickness.
    struct Stroke {
        Vector2 from, to;
        float radius = 0;
    };

    /// How far something will have moved and turned.
    struct Shift {
        Vector2 distance{0};
        float angle = 0;
    };

    struct Touch {
        float gap = std::numeric_limits<float>::infinity();  ///< To the penguin's skin. Far off is infinite.
        Vector2 normal{0};                                   ///< Only for a gap below zero.
    };

    /// One collider.
    struct Thing {
        bool IsMoving() const { return !shifts.empty(); }
        /// Where a point would have to be now, to lie against the thing as `point` will at that step.
        Vector2 Rewind(Vector2 point, int step) const;
        /// How a penguin at that place would lie against it at that step.
        Touch Nearest(Vector2 position, int step) const;
        /// How fast its surface will be going at the point.
        Vector2 VelocityAt(Vector2 point, int step) const;

        Surface surface = Surface::Wall;
        std::vector<Stroke> strokes;
        Rect bounds;
        Vector2 pivot{0};
        std::vector<Shift> shifts;  ///< For now and each step after; none for what stands still.
        Vector2 trampolineTarget{0};
        float trampolinePower = 0;
    };

    /// With what lies between the two heights. Changes nothing in the scene.
    static Course Read(float bottom, float top, float stepLength = Step);

    std::vector<Thing> things;
    float finishHeight = 0;
    float deathHeight = 0;
};
