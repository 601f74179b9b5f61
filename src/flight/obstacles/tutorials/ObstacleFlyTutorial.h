#pragma once

#include "flight/obstacles/tutorials/ObstacleTutorial.h"

class PenguinArrow;

struct FlyTutorialDescription : TutorialDescription {
    Vector2 targetPosition{0};  ///< In the zone's own space.

    FIELDS(FlyTutorialDescription, TutorialDescription, targetPosition)
};

/// Teaches the fling. Time stops as the penguin enters, and goes on only once the player has laid the aim on an arrow
/// that points at the target, and let go.
class ObstacleFlyTutorial final : public ObstacleTutorial {
public:
    /// With the arrow's angle, counter-clockwise from straight up, in [0, 360).
    static inline Event<float> OnFlyTutorialEnter;
    static inline Event<> OnFlyTutorialComplete;

    void UpdateObstacle(float deltaTime) override;

private:
    void OnEnable() override;
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void Deserialize(std::string_view jsonString) override;
    std::string Serialize() const override;

    void BeginLesson();
    void ShowMatch(bool isGood);
    void AbilityBase_OnAbilityUsed();

    Ref<PenguinArrow> throwPointerTemplate;
    Ref<Transform> targetTransform;
    Color goodTutorialColor;
    Color defaultTutorialColor;
    Color targetColor;

    Ref<FlyingPenguinCharacter> pupil;
    Ref<PenguinArrow> targetArraw;
    Ref<PenguinArrow> penguinArraw;
    bool isEntered = false;
    bool isGoodAngle = false;
    float currentFillPower = 0;

    COMPONENT(ObstacleFlyTutorial, ObstacleTutorial, throwPointerTemplate, targetTransform, goodTutorialColor,
              defaultTutorialColor, targetColor)
};
