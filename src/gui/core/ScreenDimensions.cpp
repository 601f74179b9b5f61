/*
 * Converts a screen's pixel size to logical units with one multiplier for both sides, which keeps
 * the proportions apart from rounding.
 */
#include "gui/core/ScreenDimensions.h"

#include "gui/toolkit/vx2dSystem.h"

namespace ScreenDimensions {

static int Logical(float side, Vector2 pixels) {
    // In floats: widened to double, 1080 pixels would come to 620 units instead of 622.
    const int length = ToInt(side * AndroidScreenMultiplier(pixels) * (vx2dSystem::IsRetina() ? 1.0f : 0.5f));
    // Makes the length even by rounding odd ones up: 621 becomes 622, while 620 stays.
    return length + length % 2;
}

bool IsAndroidDeviceTall(Vector2 pixels) {
    // Compares the longer side with the shorter, so turning the device does not change the answer.
    return std::max(pixels.x, pixels.y) >= ANDROID_DOWNSCALE_RATIO * std::min(pixels.x, pixels.y);
}

float AndroidScreenMultiplier(Vector2 pixels) {
    const float multiplier = ANDROID_REFERENCE_SCREEN.x / std::max(pixels.x, pixels.y);
    return IsAndroidDeviceTall(pixels) ? multiplier * ANDROID_DOWNSCALE_MULTIPLIER : multiplier;
}

int Width(Vector2 pixels) {
    return Logical(pixels.x, pixels);
}

int Height(Vector2 pixels) {
    return Logical(pixels.y, pixels);
}

}  // namespace ScreenDimensions
