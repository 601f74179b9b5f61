/*
 * Computes points of a flight under constant gravity, with no drag or collisions. Two of the
 * queries solve for the time at which a given x is reached, while the obstacle query steps along
 * the path in fixed intervals and can leave dots behind. The dots become children of this
 * transform, which is how Initialize finds them again.
 */
#include "flight/aiming/TrajectoryChecker.h"

#include "levels/GameSettings.h"

REGISTER(TrajectoryChecker)

namespace {

constexpr int SampleCount = 200;

// The offset from the start after a time. With velocity (2, 10), gravity 10 and time 1 it is (2,
// 5).
Vector2 Displacement(Vector2 velocity, float time) {
    return velocity * time - Vector2(0, GameSettings::Instance().gravityInfluence * time * time / 2);
}

}  // namespace

void TrajectoryChecker::Initialize() {
    for (Transform* dot : GetTransform().Children()) Destroy(dot->GetObject());
}

void TrajectoryChecker::CreateDot(Vector3 position) {
    Instantiate(*dotTemplate, position, FromAngle(0), &GetTransform());
}

std::optional<Vector2> TrajectoryChecker::GetIntersectionPoint(Vector3 startPosition, Vector2 velocity) {
    if (velocity.x == 0) return std::nullopt;
    // The time to reach x = 0 comes from the horizontal motion alone: from x = -4 at speed 2 it is
    // 2. This is why a zero horizontal speed is turned away first.
    return Vector2(0, startPosition.y + Displacement(velocity, -startPosition.x / velocity.x).y);
}

std::optional<Vector2> TrajectoryChecker::GetCharacterVelocityAtIntersectionPoint(Vector3 startPosition,
                                                                                  Vector2 startVelocity,
                                                                                  Vector2 point) {
    if (startVelocity.x == 0) return std::nullopt;
    return Vector2(startVelocity.x, Displacement(startVelocity, (point.x - startPosition.x) / startVelocity.x).y);
}

std::optional<Vector2> TrajectoryChecker::GetIntersectionWithObstacle(Vector3 startPosition, Vector2 velocity,
                                                                      Rect obstacleRect) {
    // Sample 0 is the start itself, so a start inside the rectangle is returned at once. At an
    // interval of 0.2 the last sample is at 39.8.
    for (int i = 0; i < SampleCount; ++i) {
        const Vector2 point = Vector2(startPosition) + Displacement(velocity, static_cast<float>(i) * dotsTimeInterval);
        // Drawn before the test, so the trail includes the point that hits.
        if (isDrawingTrajectory) CreateDot({point, 0});
        if (obstacleRect.Contains(point)) return point;
    }
    return std::nullopt;
}
