/*
 * Sets a full-width viewport centred vertically: a height of 0.5 starts at 0.25.
 */
#include "gui/tween/TweenCameraHeight.h"

#include "engine/render/Camera.h"

REGISTER(TweenCameraHeight)

void TweenCameraHeight::TweenUpdateRuntime(float value, bool) {
    const float height = glm::mix(beginHeight, endHeight, value);
    TargetCamera().SetViewport({0, (1 - height) / 2, 1, height});
}
