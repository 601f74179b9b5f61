#pragma once

/// The engine's geometry: 32-bit floats, y up, smaller z in front, angles in degrees.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

/// Truncates like a cast, but is defined everywhere: NaN gives 0, and huge values saturate.
template <std::integral Int = int>
constexpr Int ToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}
inline int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return ToInt(std::nearbyint(value));
}

/// a + b, held at the ends of the range instead of overflowing: for counts that a player keeps adding to for years.
template <std::integral Int>
constexpr Int AddSaturated(Int a, std::type_identity_t<Int> b) {
    Int sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
/// a - b, held at the ends of the range.
template <std::integral Int>
constexpr Int SubtractSaturated(Int a, std::type_identity_t<Int> b) {
    Int difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
/// a * b, held at the ends of the range.
template <std::integral Int>
constexpr Int MultiplySaturated(Int a, std::type_identity_t<Int> b) {
    Int product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

/// Unlike std::clamp, defined when the bounds cross: `min` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T>, "Interpolate floats");
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
/// A critically damped spring that reaches `target` in about `smoothTime` and never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
/// Turns counter-clockwise.
Vector2 Rotated(Vector2 vector, float degrees);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
inline Quaternion FromAngle(float degrees) {
    return FromEuler({0, 0, degrees});
}

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vector2 center, Vector2 size) { return Between(center - size / 2.0f, center + size / 2.0f); }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.0f; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;

    RECORD(Rect, x, y, width, height)
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, max - min}; }

    Vector3 Extents() const { return size / 2.0f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    void Encapsulate(Vector3 point) { *this = Between(glm::min(Min(), point), glm::max(Max(), point)); }
    bool operator==(const Bounds&) const = default;

    RECORD(Bounds, center, size)
};
