#pragma once

#include "gui/tween/Tweener.h"

class vx2dSprite;

/// Tweens a sprite's own scale, which leaves the object's children alone.
class TweenVx2dSpriteScale final : public Tweener {
public:
    Vector3 beginScale{0};
    Vector3 endScale{0};

private:
    void TweenUpdateRuntime(float value, bool isFinished) override;

    Ref<vx2dSprite> sprite;  ///< None: the one on its own object.

    COMPONENT(TweenVx2dSpriteScale, Tweener, sprite, beginScale, endScale)
};
