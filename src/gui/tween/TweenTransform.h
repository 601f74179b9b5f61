#pragma once

#include "gui/tween/Tweener.h"

/// Carries the object from one transform to another, both of which may move meanwhile.
class TweenTransform final : public Tweener {
public:
    /// Each frame blends from where the object is by then, so it closes in fast.
    static TweenTransform& SetTransform(SceneObject& object, Transform& transform, float duration);

    bool ignoreZ = false;
    bool ignoreRotation = false;
    Ref<Transform> beginTransform;
    Ref<Transform> endTransform;

private:
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenTransform, Tweener, ignoreZ, ignoreRotation, beginTransform, endTransform)
};
