/*
 * Holds the two orthographic sizes between which a camera is driven; a smaller endSize zooms in.
 */
#pragma once

#include "gui/tween/CameraTweener.h"

/// Zooms a camera.
class TweenCameraSize final : public CameraTweener {
public:
    float beginSize = 0;
    float endSize = 0;

private:
    void TweenUpdateRuntime(float value, bool isFinished) override;

    COMPONENT(TweenCameraSize, Tweener, beginSize, endSize)
};
