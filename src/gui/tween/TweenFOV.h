#pragma once

#include "gui/tween/CameraTweener.h"

/// Tweens a camera's field of view.
class TweenFOV final : public CameraTweener {
public:
    /// Before every step.
    Event<> OnFovUpdate;

    float beginFOV = 0;
    float endFOV = 0;

private:
    void Update() override;
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenFOV, Tweener, beginFOV, endFOV)
};
