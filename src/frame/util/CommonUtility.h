#pragma once

#include "engine/core/Math.h"

/// Odds and ends that belong to no other family of helpers.
namespace CommonUtility {

/// The multiple of `step` at or above the value. Unlike StuffUtility::RoundUp it keeps an exact multiple.
inline float RoundToValue(float value, float step) {
    return std::ceil(value / step) * step;
}
inline int RoundToValue(int value, int step) {
    return ToInt(std::ceil(static_cast<double>(value) / step) * step);
}

/// Whether the screen is tall and notched. None that the game runs on is.
constexpr bool IsIPhoneX() {
    return false;
}

}  // namespace CommonUtility
