#pragma once

#include "gui/tween/Tweener.h"

/// Tweens a local scale.
class TweenScale final : public Tweener {
public:
    /// Starts the object from where it is now.
    static TweenScale& SetScale(SceneObject& object, Vector3 scale, float duration);

    Transform& TargetTransform() const { return targetTransform ? *targetTransform : GetTransform(); }
    Vector3 CurrentScale() const { return TargetTransform().LocalScale(); }
    void SetCurrentScale(Vector3 scale) { TargetTransform().SetLocalScale(scale); }

    Ref<Transform> targetTransform;  ///< None: its own.
    Vector3 beginScale{0};
    Vector3 endScale{1};

private:
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenScale, Tweener, targetTransform, beginScale, endScale)
};
