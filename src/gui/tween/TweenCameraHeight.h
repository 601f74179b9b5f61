#pragma once

#include "gui/tween/CameraTweener.h"

/// Tweens the height of a camera's viewport about the middle of the screen, like closing eyelids.
class TweenCameraHeight final : public CameraTweener {
public:
    float beginHeight = 0;
    float endHeight = 0;

private:
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenCameraHeight, Tweener, beginHeight, endHeight)
};
