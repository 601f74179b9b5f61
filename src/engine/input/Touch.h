#pragma once

#include "engine/core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen during one frame. Positions are virtual pixels from the bottom left, and lie outside the
/// screen when a drag leaves the window.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};  ///< Since the frame before.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};
