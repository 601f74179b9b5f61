#pragma once

#include "engine/core/Math.h"
#include "engine/host/Screen.h"

/// The logical size in which the GUI is laid out: the longer side is the same on every phone, but for an allowance on
/// tall ones, and the other follows the aspect. Both sides are even.
namespace ScreenDimensions {

inline const Vector2 ANDROID_REFERENCE_SCREEN{2208, 1242};
inline constexpr float ANDROID_DOWNSCALE_RATIO = 1.9f;
inline constexpr float ANDROID_DOWNSCALE_MULTIPLIER = 1.1f;

bool IsAndroidDeviceTall(Vector2 pixels = Screen::Size());
float AndroidScreenMultiplier(Vector2 pixels = Screen::Size());
int Width(Vector2 pixels = Screen::Size());
int Height(Vector2 pixels = Screen::Size());
inline Vector2 Size() {
    return {Width(), Height()};
}

}  // namespace ScreenDimensions
