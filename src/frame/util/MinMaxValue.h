#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

/// The two ends of a tunable range. Nothing keeps them in order. In data: `{min: 1, max: 2}`.
template <class T>
struct MinMaxValue {
    T min{};
    T max{};

    /// Includes `max` for floats and excludes it for integers.
    T RandomValue() const { return Random::Range(min, max); }
    T Lerp(float t) const { return ::Lerp(min, max, t); }
    T Clamp(T value) const { return ::Clamp(value, min, max); }

    RECORD(MinMaxValue, min, max)
};

/// A colour of four bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    RECORD(Color32, r, g, b, a)
};

using MinMaxFloat = MinMaxValue<float>;
using MinMaxInt = MinMaxValue<int>;
using MinMaxColor = MinMaxValue<Color>;
using MinMaxColor32 = MinMaxValue<Color32>;
using MinMaxVector2 = MinMaxValue<Vector2>;
using MinMaxVector3 = MinMaxValue<Vector3>;
