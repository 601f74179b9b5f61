#pragma once

#include "flight/obstacles/ObstacleBase.h"

class BoxCollider2D;

struct TutorialDescription {
    Vector2 colliderSize{0};

    RECORD(TutorialDescription, colliderSize)
};

/// An invisible zone that starts a lesson. The level file gives its size.
class ObstacleTutorial : public ObstacleBase {
protected:
    void Deserialize(std::string_view jsonString) override;

    TutorialDescription CurrentDescription() const;
    void Apply(const TutorialDescription& description);

private:
    Ref<BoxCollider2D> obstacleCollider;

    COMPONENT(ObstacleTutorial, ObstacleBase, obstacleCollider)
};
