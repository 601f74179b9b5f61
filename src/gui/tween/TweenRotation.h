#pragma once

#include "gui/tween/Tweener.h"

/// Tweens a local rotation by its Euler angles, so it can go the long way round.
class TweenRotation final : public Tweener {
public:
    /// Starts the object from where it is now.
    static TweenRotation& SetRatation(SceneObject& object, Vector3 rotation, float duration);

    Transform& TargetTransform() const { return targetTransform ? *targetTransform : GetTransform(); }
    Vector3 CurrentRotation() const { return TargetTransform().LocalEulerAngles(); }
    void SetCurrentRotation(Vector3 degrees) { TargetTransform().SetLocalEulerAngles(degrees); }

    Ref<Transform> targetTransform;  ///< None: its own.
    Vector3 beginRotation{0};
    Vector3 endRotation{1};

private:
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenRotation, Tweener, targetTransform, beginRotation, endRotation)
};
