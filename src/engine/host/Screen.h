#pragma once

#include "engine/core/Math.h"

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The phone's screen as the game sees it: always the same virtual pixels, whatever the size of the window.
/// The orientation switches are remembered for those who read them, but a monitor does not turn.
struct Screen final {
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;
    static constexpr float Dpi = 400;

    static Vector2 Size() { return {Width, Height}; }

    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    static inline DeviceOrientation deviceOrientation = DeviceOrientation::Portrait;
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;
};
