#pragma once

#include <optional>

#include "engine/scene/Scene.h"

/// Works out where a free flight goes, and can mark it with dots: an aid for laying out stages.
class TrajectoryChecker final : public Component {
public:
    /// Clears the dots.
    void Initialize();
    void CreateDot(Vector3 position);

    /// Where the path crosses x = 0; nothing for a vertical one.
    static std::optional<Vector2> GetIntersectionPoint(Vector3 startPosition, Vector2 velocity);
    /// The horizontal velocity, and the height gained by the time the path reaches the point's x.
    static std::optional<Vector2> GetCharacterVelocityAtIntersectionPoint(Vector3 startPosition, Vector2 startVelocity,
                                                                          Vector2 point);
    /// The first sample of the path that lies in the rectangle.
    std::optional<Vector2> GetIntersectionWithObstacle(Vector3 startPosition, Vector2 velocity, Rect obstacleRect);

private:
    float dotsTimeInterval = 0.2f;
    Ref<SceneObject> dotTemplate;
    bool isDrawingTrajectory = false;

    COMPONENT(TrajectoryChecker, Component, dotsTimeInterval, dotTemplate, isDrawingTrajectory)
};
