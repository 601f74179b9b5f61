/*
 * Scalar, spring and rotation helpers; the angle functions rely on Repeat to bring angles into one
 * turn.
 */
#include "engine/core/Math.h"

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: 1000 and 1000.0005 match, but nothing except zero
    // itself matches zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -90 over 360 gives -90 + 360 = 270.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value on `length` itself.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float x = stiffness * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;
    // A changed sign means the step went past the target, so it lands there and stops.
    if (nextOffset * offset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + nextOffset;
}

Vector2 Rotated(Vector2 vector, float degrees) {
    const float sin = std::sin(degrees * DegToRad);
    const float cos = std::cos(degrees * DegToRad);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * DegToRad;
    const Quaternion roll = glm::angleAxis(radians.z, Vector3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) * roll;
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const double sinPitch = Clamp(-m[2][1], -1, 1);
    // Column 2 is (sin yaw · cos pitch, -sin pitch, cos yaw · cos pitch), so cos pitch cancels
    // inside atan2.
    glm::dvec3 radians(std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(sinPitch) > 0.999999) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
    const Vector3 degrees(glm::degrees(radians));
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}
