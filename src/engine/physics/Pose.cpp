/*
 * Reduces transforms to a position and an angle in the plane, and compares such poses with a small
 * tolerance.
 */
#include "engine/physics/Pose.h"

#include "engine/scene/Transform.h"

namespace {

// Measures where the x axis ends up, seen in the plane: a quarter turn about z gives 90, and a
// half turn about y gives 180.
float AngleOf(const Quaternion& rotation) {
    const Vector3 right = rotation * Vector3(1, 0, 0);
    return std::atan2(right.y, right.x) * RadToDeg;
}

}  // namespace

Pose Pose::Of(const Transform& transform) {
    return {transform.Position(), AngleOf(transform.Rotation())};
}

Pose Pose::LocalOf(const Transform& transform) {
    return {transform.LocalPosition(), AngleOf(transform.LocalRotation())};
}

bool Pose::HasPositionOf(const Pose& other) const {
    return glm::distance(position, other.position) < 2e-4f;
}

bool Pose::HasAngleOf(const Pose& other) const {
    // Compares through DeltaAngle because equal directions can differ by whole turns, such as 180
    // and -180.
    return std::abs(DeltaAngle(angle, other.angle)) < 2e-3f;
}
