#pragma once

#include "gui/tween/Tweener.h"

/// Slides the texture of the object's ColorQuad or GradientQuad.
class TweenTextureOffset final : public Tweener {
public:
    /// Sets the tween up, but leaves starting it to the caller.
    static TweenTextureOffset& SetOffset(SceneObject& object, float duration, Vector2 offset);

    /// (-1, -1) without a quad.
    Vector2 CurrentOffset() const;
    void SetCurrentOffset(Vector2 offset);

    Vector2 beginOffset{0};
    Vector2 endOffset{1};

private:
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenTextureOffset, Tweener, beginOffset, endOffset)
};
