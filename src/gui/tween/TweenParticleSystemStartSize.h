#pragma once

#include "gui/tween/Tweener.h"

/// Tweens the size at which the object's particles are born.
class TweenParticleSystemStartSize final : public Tweener {
public:
    /// Starts the object from where it is now.
    static TweenParticleSystemStartSize& SetSize(SceneObject& object, float size, float duration);

    float CurrentSize() const;
    void SetCurrentSize(float size);

    float beginSize = 0;
    float endSize = 1;

private:
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenParticleSystemStartSize, Tweener, beginSize, endSize)
};
