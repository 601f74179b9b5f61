/*
 * Writes the blend of beginSize and endSize as the camera's orthographic size.
 */
#include "gui/tween/TweenCameraSize.h"

#include "engine/render/Camera.h"

REGISTER(TweenCameraSize)

void TweenCameraSize::TweenUpdateRuntime(float value, bool) {
    TargetCamera().SetOrthographicSize(glm::mix(beginSize, endSize, value));
}
